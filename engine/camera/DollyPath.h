#pragma once
// DollyPath: a smooth track through waypoints given in the path object's local space.
//
// Guarantees: the track passes through every waypoint; waypoint i sits at path unit i, so path
// units run from 0 to the last waypoint's index (to the waypoint count when looped, where the
// track closes back on waypoint 0). Positions may also be given as a distance along the track
// in world units, or normalized (0..1 of the track). Positions beyond the ends are clamped,
// or wrapped on a looped track. The tangent is a unit world direction along increasing units.
//
// How: a uniform Catmull-Rom curve (open ends extended by mirroring the neighbour point), the
// roll interpolated linearly. Distances come from a table of world positions sampled
// `resolution` times per segment, rebuilt when the waypoints change or the path object moves.
// Closest-point queries take the nearest sample and refine it by a ternary search between its
// neighbours.
#include <vector>

#include "engine/camera/DollyWaypoint.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

enum class PositionUnits { PathUnits = 0, Distance = 1, Normalized = 2 };

class DollyPath : public Component {
 public:
  const std::vector<DollyWaypoint>& waypoints() const { return waypoints_; }
  void SetWaypoints(std::vector<DollyWaypoint> w);
  bool looped() const { return looped_; }
  void SetLooped(bool on);
  int resolution() const { return resolution_; }

  float maxPathUnits() const;
  float pathLength() const;
  // The position brought within the track (clamped, or wrapped when looped).
  float StandardizePosition(float pos, PositionUnits units) const;
  float ToPathUnits(float pos, PositionUnits units) const;
  float FromPathUnits(float pathUnits, PositionUnits units) const;

  Vector3 EvaluateLocalPosition(float pathUnits) const;
  Vector3 EvaluatePosition(float pos, PositionUnits units = PositionUnits::PathUnits) const;
  Vector3 EvaluateTangent(float pos, PositionUnits units = PositionUnits::PathUnits) const;
  // Facing along the tangent, the path object's up rolled by the waypoints' roll.
  Quaternion EvaluateOrientation(float pos, PositionUnits units = PositionUnits::PathUnits) const;
  // The path units of the track point nearest to a world point.
  float FindClosestPoint(const Vector3& worldPoint) const;
  Vector3 WaypointWorldPosition(int index) const;

  void OnFieldsLoaded() override { ++version_; }
  static void Bind(ClassBinder<DollyPath>& b);

 private:
  int segmentCount() const;
  int Res() const { return resolution_ < 1 ? 1 : resolution_; }
  Vector3 Point(int index) const;  // a control point, with the mirrored ends
  void Segment(float pathUnits, int& seg, float& t) const;
  Vector3 LocalTangent(float pathUnits) const;
  float Roll(float pathUnits) const;
  void Rebuild() const;

  std::vector<DollyWaypoint> waypoints_;
  bool looped_ = false;
  int resolution_ = 20;

  unsigned long long version_ = 1;
  mutable unsigned long long builtVersion_ = 0;
  mutable unsigned long long builtPose_ = 0;
  mutable std::vector<float> distances_;  // world distance at each sample, from unit 0
};

}  // namespace engine
