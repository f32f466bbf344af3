/*
 * Runs a smooth curve through the waypoints and measures along it. The curve is evaluated in path
 * units, where the whole part of u is the segment and the fraction is the way through it;
 * distances and normalized positions are converted through distances_, a table of running world
 * length with Res() steps per segment. Rebuild renews the table when version_ or the transform's
 * pose has changed, which is why the setters raise version_. The curve itself is in local space,
 * and the transform takes results to world space.
 */
#include "engine/camera/DollyPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

void DollyPath::SetWaypoints(std::vector<DollyWaypoint> w) {
  waypoints_ = std::move(w);
  ++version_;
}

void DollyPath::SetLooped(bool on) {
  looped_ = on;
  ++version_;
}

// Four waypoints make 3 segments, or 4 when looped, as the last one joins back to the first.
int DollyPath::segmentCount() const {
  int n = static_cast<int>(waypoints_.size());
  if (n < 2) return 0;
  return looped_ ? n : n - 1;
}

float DollyPath::maxPathUnits() const { return static_cast<float>(segmentCount()); }

// Gives the curve the neighbours it needs beyond the ends. A loop wraps, so -1 is the last
// waypoint. An open path mirrors: with the first points at 0 and 10, index -1 lies at -10. That
// reads two waypoints, so callers first check that there is a segment.
Vector3 DollyPath::Point(int i) const {
  int n = static_cast<int>(waypoints_.size());
  if (looped_) return waypoints_[static_cast<size_t>(((i % n) + n) % n)].position;
  if (i < 0) return 2.f * waypoints_[0].position - waypoints_[1].position;
  if (i >= n) return 2.f * waypoints_[static_cast<size_t>(n - 1)].position - waypoints_[static_cast<size_t>(n - 2)].position;
  return waypoints_[static_cast<size_t>(i)].position;
}

void DollyPath::Segment(float u, int& seg, float& t) const {
  u = StandardizePosition(u, PositionUnits::PathUnits);
  int count = segmentCount();
  // The end of an open path belongs to the last segment: with 3 segments, u = 3 gives seg 2 and t
  // = 1, not a segment 3 that does not exist.
  seg = std::min(static_cast<int>(std::floor(u)), count - 1);
  t = u - static_cast<float>(seg);
}

Vector3 DollyPath::EvaluateLocalPosition(float u) const {
  if (waypoints_.empty()) return Vector3(0, 0, 0);
  if (segmentCount() == 0) return waypoints_[0].position;
  int s;
  float t;
  Segment(u, s, t);
  Vector3 p0 = Point(s - 1), p1 = Point(s), p2 = Point(s + 1), p3 = Point(s + 2);
  float t2 = t * t, t3 = t2 * t;
  // A Catmull-Rom cubic: it gives p1 at t = 0 and p2 at t = 1, so the track passes through the
  // waypoints themselves.
  return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

Vector3 DollyPath::LocalTangent(float u) const {
  if (segmentCount() == 0) return Vector3(0, 0, 0);
  int s;
  float t;
  Segment(u, s, t);
  Vector3 p0 = Point(s - 1), p1 = Point(s), p2 = Point(s + 1), p3 = Point(s + 2);
  // The derivative by t of the cubic in EvaluateLocalPosition; the two have to change together.
  return 0.5f * ((p2 - p0) + 2.f * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t + 3.f * (3.f * p1 - p0 - 3.f * p2 + p3) * t * t);
}

float DollyPath::Roll(float u) const {
  if (waypoints_.empty()) return 0.f;
  if (segmentCount() == 0) return waypoints_[0].roll;
  int s;
  float t;
  Segment(u, s, t);
  int n = static_cast<int>(waypoints_.size());
  float a = waypoints_[static_cast<size_t>(s % n)].roll;
  float b = waypoints_[static_cast<size_t>((s + 1) % n)].roll;
  // Goes the short way round: from 350 to 10 degrees passes through 0, not 180.
  return Mathf::LerpAngle(a, b, t);
}

void DollyPath::Rebuild() const {
  // Lengths are measured in world space, so the transform's scale changes them as much as the
  // waypoints do.
  unsigned long long pose = transform()->poseVersion();
  if (builtVersion_ == version_ && builtPose_ == pose) return;
  builtVersion_ = version_;
  builtPose_ = pose;
  // Entry k is the length up to u = k / Res(). The leading 0 stands even without segments, so
  // pathLength can read back().
  distances_.assign(1, 0.f);
  int samples = segmentCount() * Res();
  Transform* t = transform();
  Vector3 prev = t->TransformPoint(EvaluateLocalPosition(0.f));
  for (int k = 1; k <= samples; ++k) {
    Vector3 p = t->TransformPoint(EvaluateLocalPosition(static_cast<float>(k) / static_cast<float>(Res())));
    distances_.push_back(distances_.back() + Vec3::Distance(prev, p));
    prev = p;
  }
}

float DollyPath::pathLength() const {
  Rebuild();
  return distances_.back();
}

float DollyPath::StandardizePosition(float pos, PositionUnits units) const {
  float top = units == PositionUnits::PathUnits ? maxPathUnits()
              : units == PositionUnits::Distance ? pathLength()
                                                 : 1.f;
  // A path without length has only position 0, and fmod must not get a zero divisor.
  if (top <= 0.f) return 0.f;
  if (looped_) {
    // On a loop of length 10, -1 becomes 9 and 10 becomes 0: the full length is the start again.
    float w = std::fmod(pos, top);
    return w < 0.f ? w + top : w;
  }
  return Mathf::Clamp(pos, 0.f, top);
}

float DollyPath::ToPathUnits(float pos, PositionUnits units) const {
  if (units == PositionUnits::PathUnits) return StandardizePosition(pos, units);
  float length = pathLength();
  if (length <= 0.f) return 0.f;
  float d = units == PositionUnits::Normalized ? StandardizePosition(pos, units) * length : StandardizePosition(pos, units);
  // Finds the first sample not below d and interpolates from the one before it. With distances 0,
  // 2, 6 and d = 3, k is 2 and f is 0.25, so the result is 1.25 / Res().
  auto it = std::lower_bound(distances_.begin(), distances_.end(), d);
  if (it == distances_.begin()) return 0.f;
  if (it == distances_.end()) return maxPathUnits();
  size_t k = static_cast<size_t>(it - distances_.begin());
  float d0 = distances_[k - 1], d1 = distances_[k];
  float f = d1 > d0 ? (d - d0) / (d1 - d0) : 0.f;
  return (static_cast<float>(k - 1) + f) / static_cast<float>(Res());
}

float DollyPath::FromPathUnits(float u, PositionUnits units) const {
  u = StandardizePosition(u, PositionUnits::PathUnits);
  if (units == PositionUnits::PathUnits) return u;
  Rebuild();
  float x = u * static_cast<float>(Res());
  // The inverse of ToPathUnits: with the same distances, x = 1.25 gives 2 + 4 * 0.25 = 3. At the
  // end of the track there is no next sample, hence the bound check below.
  size_t k = std::min(static_cast<size_t>(std::floor(x)), distances_.size() - 1);
  float d = distances_[k];
  if (k + 1 < distances_.size()) d += (distances_[k + 1] - distances_[k]) * (x - static_cast<float>(k));
  if (units == PositionUnits::Distance) return d;
  float length = distances_.back();
  return length > 0.f ? d / length : 0.f;
}

Vector3 DollyPath::EvaluatePosition(float pos, PositionUnits units) const {
  return transform()->TransformPoint(EvaluateLocalPosition(ToPathUnits(pos, units)));
}

Vector3 DollyPath::EvaluateTangent(float pos, PositionUnits units) const {
  Vector3 t = transform()->TransformVector(LocalTangent(ToPathUnits(pos, units)));
  // A path without segments, or a spot where the curve stands still, has no direction to
  // normalize.
  if (Vec3::SqrMagnitude(t) < 1e-10f) return transform()->forward();
  return Vec3::Normalize(t);
}

Quaternion DollyPath::EvaluateOrientation(float pos, PositionUnits units) const {
  float u = ToPathUnits(pos, units);
  Vector3 fwd = EvaluateTangent(u);
  Quaternion facing = Quat::LookRotation(fwd, transform()->up());
  // The roll is applied on the right, about the facing's own forward axis, so it banks without
  // turning away from the track.
  return facing * Quat::AngleAxis(Roll(u), Vec3::Forward);
}

// Scans the samples for the nearest one, then narrows the stretch on both sides of it by thirds.
// Returns path units. The scan matters because narrowing alone could settle on the wrong bend of a
// winding track.
float DollyPath::FindClosestPoint(const Vector3& worldPoint) const {
  int samples = segmentCount() * Res();
  if (samples == 0) return 0.f;
  Transform* t = transform();
  auto gap = [&](float u) { return Vec3::SqrMagnitude(t->TransformPoint(EvaluateLocalPosition(u)) - worldPoint); };
  float step = 1.f / static_cast<float>(Res());
  int best = 0;
  float bestGap = gap(0.f);
  for (int k = 1; k <= samples; ++k) {
    float g = gap(static_cast<float>(k) * step);
    if (g < bestGap) bestGap = g, best = k;
  }
  float lo = static_cast<float>(best) * step - step, hi = static_cast<float>(best) * step + step;
  // On a loop the bounds may pass the ends, so the search can cross the seam; evaluation and the
  // final result wrap them back.
  if (!looped_) lo = std::max(lo, 0.f), hi = std::min(hi, maxPathUnits());
  // Each round keeps two thirds of the stretch, so 40 rounds shrink it about ten million times.
  for (int i = 0; i < 40; ++i) {
    float a = lo + (hi - lo) / 3.f, b = hi - (hi - lo) / 3.f;
    if (gap(a) <= gap(b)) hi = b;
    else lo = a;
  }
  return StandardizePosition(0.5f * (lo + hi), PositionUnits::PathUnits);
}

Vector3 DollyPath::WaypointWorldPosition(int index) const {
  // An index out of range gives the path object's own position.
  if (index < 0 || index >= static_cast<int>(waypoints_.size())) return transform()->position();
  return transform()->TransformPoint(waypoints_[static_cast<size_t>(index)].position);
}

void DollyPath::Bind(ClassBinder<DollyPath>& b) {
  b.Field("looped", &DollyPath::looped_);
  b.Field("waypoints", &DollyPath::waypoints_);
  b.Field("resolution", &DollyPath::resolution_);
}

}  // namespace engine
