/*
 * Measures a path once and then finds points on it by distance. The constructor samples each
 * segment through OnSegment and adds up the straight distances between samples in lengths_.
 * PointAt searches that table for the wanted length and turns the entry it finds back into a
 * segment and a local t, again for OnSegment, so both steps follow the same curve.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

namespace {
constexpr int kCurveSamples = 24;
}

PathCurve::PathCurve(std::vector<Vector3> points, PathType type)
    : points_(std::move(points)), type_(type), samplesPerSegment_(type == PathType::CatmullRom ? kCurveSamples : 1) {
  if (points_.empty()) return;
  lengths_.push_back(0.f);
  Vector3 previous = points_.front();
  for (size_t s = 0; s + 1 < points_.size(); ++s)
    for (int i = 1; i <= samplesPerSegment_; ++i) {
      Vector3 p = OnSegment(s, static_cast<float>(i) / static_cast<float>(samplesPerSegment_));
      lengths_.push_back(lengths_.back() + Vec3::Distance(previous, p));
      previous = p;
    }
}

Vector3 PathCurve::OnSegment(size_t s, float t) const {
  const Vector3& p1 = points_[s];
  const Vector3& p2 = points_[s + 1];
  if (type_ == PathType::Linear) return Vec3::LerpUnclamped(p1, p2, t);
  const Vector3& p0 = s > 0 ? points_[s - 1] : p1;
  const Vector3& p3 = s + 2 < points_.size() ? points_[s + 2] : p2;
  float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

Vector3 PathCurve::PointAt(float fraction) const {
  if (points_.empty()) return Vec3::Zero;
  if (points_.size() == 1 || length() <= 0) return points_.front();
  const float goal = Mathf::Clamp01(fraction) * length();
  // The search skips the leading 0, so sample is at least 1 and sample - 1 is a valid index.
  auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), goal);
  if (it == lengths_.end()) return points_.back();
  const size_t sample = static_cast<size_t>(it - lengths_.begin());  // the first sample at or past goal
  const float before = lengths_[sample - 1], span = *it - before;
  // Repeated points give a span of 0, which must not be divided by.
  const float within = span > 0 ? (goal - before) / span : 1.f;
  const size_t segment = (sample - 1) / static_cast<size_t>(samplesPerSegment_);
  const int first = static_cast<int>((sample - 1) % static_cast<size_t>(samplesPerSegment_));
  // With 24 samples per segment, sample 30 and within 0.5 give segment 1, first 5 and t = 5.5 /
  // 24, about 0.23.
  const float t = (static_cast<float>(first) + within) / static_cast<float>(samplesPerSegment_);
  return OnSegment(segment, t);
}

}  // namespace engine
