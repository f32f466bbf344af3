#pragma once
// BeamPath: the reflect-and-draw trace the laser beams share. One ray query per segment against a
// layer mask; a miss ends the beam at the remaining length, a hit spends its distance and reflects
// about the hit normal. The polyline is rewritten in place in the line renderer (one point more per
// segment, no list of its own), so a trace made every frame allocates nothing once warm.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RayHit.h"
#include "engine/render/LineRenderer.h"

namespace game {

class BeamPath {
 public:
  BeamPath() = delete;

  static constexpr float kShortest = 0.00001f;

  // Normalised, or zero when not longer than kShortest.
  static engine::Vector3 Direction(const engine::Vector3& v) {
    return engine::Vec3::Magnitude(v) <= kShortest ? engine::Vec3::Zero : engine::Vec3::Normalize(v);
  }

  // Traces from `ray` at most `reflections` segments within `maxLength`. `onHit(hit)` runs after a
  // hit's point is appended and the ray turned; it returns false to end the beam there. `points`,
  // when given, receives the points too (emitter first).
  template <class OnHit>
  static void Trace(engine::LineRenderer* line, engine::Ray& ray, engine::RayHit& hit, int reflections,
                    float maxLength, int mask, std::vector<engine::Vector3>* points, OnHit&& onHit) {
    Restart(line, ray.origin, points);
    float remaining = maxLength;
    for (int i = 0; i < reflections; ++i) {
      if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, remaining, mask)) {
        Append(line, ray.origin + ray.direction * remaining, points);
        return;
      }
      Append(line, hit.point, points);
      remaining -= engine::Vec3::Distance(ray.origin, hit.point);
      const engine::Vector3 d = ray.direction;
      ray.direction = Direction(d - hit.normal * (2.f * engine::Vec3::Dot(d, hit.normal)));
      ray.origin = hit.point;
      if (!onHit(hit)) return;
    }
  }

  // A two-point link switched on and drawn from a to b (the laser box chain's beams).
  static void DrawLink(engine::LineRenderer* line, const engine::Vector3& a, const engine::Vector3& b);

  static void Restart(engine::LineRenderer* line, const engine::Vector3& start, std::vector<engine::Vector3>* points);
  static void Append(engine::LineRenderer* line, const engine::Vector3& p, std::vector<engine::Vector3>* points);
};

}  // namespace game
