/*
 * Answers exact geometric questions about a box, sphere or capsule in world space: containment,
 * nearest point, distance, ray and sphere casts, and overlap. A sphere is treated as a capsule
 * whose segment has no length, so the round shapes share the segment helpers, while box work is
 * done in the box's own frame against its half extents. The casts reject a start that already
 * touches the shape, then look for the earliest entry. Rotations and cast directions must have
 * unit length, because conjugates serve as inverses and ray parameters as distances.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

Vector3 Axis(int i) {
  Vector3 v(0.f, 0.f, 0.f);
  v[i] = 1.f;
  return v;
}

// Works in the box's own frame. A point inside comes back unchanged, which ClosestPoint uses as
// its inside test and which makes the distance helpers give zero.
Vector3 ClampToBox(const Vector3& p, const Vector3& h) {
  return Vector3(std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z));
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  Vector3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // A segment without length would divide by zero below; returning its only point is what lets
  // spheres use this helper.
  if (len2 <= 0.f) return a;
  float t = std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
  return a + ab * t;
}

// Squared distance between segments [p1, q1] and [p2, q2].
float SegmentSegmentSqr(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
  constexpr float eps = 1e-12f;
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0.f, t = 0.f;
  if (a <= eps && e <= eps) return glm::dot(r, r);
  if (a <= eps) {
    t = std::clamp(f / e, 0.f, 1.f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= eps) {
      s = std::clamp(-c / a, 0.f, 1.f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments have no single nearest pair, so s starts at 0 and t is solved to match.
      s = denom > 0.f ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
      t = (b * s + f) / e;
      if (t < 0.f) {
        t = 0.f;
        // Once t is clamped to an end, the old s no longer fits, so the nearest point to that end
        // is found again.
        s = std::clamp(-c / a, 0.f, 1.f);
      } else if (t > 1.f) {
        t = 1.f;
        s = std::clamp((b - c) / a, 0.f, 1.f);
      }
    }
  }
  Vector3 diff = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(diff, diff);
}

// Entry distance of a ray into a sphere from outside it; negative on a miss.
float RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r) {
  // Doubles keep the small difference of large squares accurate when the origin is far from the
  // sphere.
  glm::dvec3 m = glm::dvec3(o) - glm::dvec3(c);
  double b = glm::dot(m, glm::dvec3(d));
  double cc = glm::dot(m, m) - double(r) * r;
  // An origin outside the sphere with the ray pointing away cannot hit.
  if (cc > 0.0 && b > 0.0) return -1.f;
  double disc = b * b - cc;
  if (disc < 0.0) return -1.f;
  // From 5 units before the centre with r = 1, b = -5, cc = 24 and disc = 1, so the entry is at 4.
  // The floor turns a start inside into 0.
  return static_cast<float>(std::max(0.0, -b - std::sqrt(disc)));
}

// Entry distance of a ray into the capsule around [a, b] from outside it; negative on a miss.
// The capsule is the union of a finite cylinder and two end spheres, so its entry is the earliest
// entry into the cylinder's side or either sphere.
float RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r) {
  float best = -1.f;
  auto take = [&](float t) {
    if (t >= 0.f && (best < 0.f || t < best)) best = t;
  };
  glm::dvec3 ba = glm::dvec3(b) - glm::dvec3(a), oa = glm::dvec3(o) - glm::dvec3(a), rd(d);
  double baba = glm::dot(ba, ba);
  if (baba > 1e-18) {
    double bard = glm::dot(ba, rd), baoa = glm::dot(ba, oa), rdoa = glm::dot(rd, oa), oaoa = glm::dot(oa, oa);
    double A = baba - bard * bard;
    // A is near zero when the ray runs along the axis; it can then enter only through an end
    // sphere, and dividing by A would be meaningless.
    if (A > 1e-12 * baba) {
      double B = baba * rdoa - baoa * bard;
      double C = baba * oaoa - baoa * baoa - double(r) * r * baba;
      double h = B * B - A * C;
      if (h >= 0.0) {
        double t = (-B - std::sqrt(h)) / A;
        double y = baoa + t * bard;
        // y is the position along the axis times its length, so 0 to baba lies between the ends.
        // Entries beyond that are left to the end spheres, and take drops a negative t.
        if (y >= 0.0 && y <= baba) take(static_cast<float>(t));
      }
    }
    take(RaySphere(o, d, b, r));
  }
  take(RaySphere(o, d, a, r));
  return best;
}

// Whether segment [a, b] meets the box of half extents h centred at the origin.
bool SegmentHitsBox(const Vector3& a, const Vector3& b, const Vector3& h) {
  Vector3 d = b - a;
  // [t0, t1] is the part of the segment still inside every slab tested so far, as fractions of its
  // length; the box is missed once it is empty.
  float t0 = 0.f, t1 = 1.f;
  for (int i = 0; i < 3; ++i) {
    // A segment parallel to the slab never crosses its planes, so it is either outside for its
    // whole length or not limited by this axis.
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(a[i]) > h[i]) return false;
      continue;
    }
    float inv = 1.f / d[i];
    float n = (-h[i] - a[i]) * inv, f = (h[i] - a[i]) * inv;
    if (n > f) std::swap(n, f);
    t0 = std::max(t0, n);
    t1 = std::min(t1, f);
    if (t0 > t1) return false;
  }
  return true;
}

// Squared distance from segment [a, b] to the box of half extents h centred at the origin. The
// distance to a convex set along a line is convex, so a ternary search converges on its minimum.
float SegmentBoxSqr(const Vector3& a, const Vector3& b, const Vector3& h) {
  if (SegmentHitsBox(a, b, h)) return 0.f;
  auto at = [&](float t) {
    Vector3 p = a + (b - a) * t;
    Vector3 q = p - ClampToBox(p, h);
    return glm::dot(q, q);
  };
  float lo = 0.f, hi = 1.f;
  // Each round keeps two thirds of the range, so about 40 rounds reach 1e-7. The cap of 60 ends
  // the loop if float rounding stops the range from shrinking.
  for (int i = 0; i < 60 && hi - lo > 1e-7f; ++i) {
    float m1 = lo + (hi - lo) / 3.f, m2 = hi - (hi - lo) / 3.f;
    if (at(m1) <= at(m2)) hi = m2;
    else lo = m1;
  }
  return std::min({at(lo), at(hi), at(0.f), at(1.f)});
}

// Separating-axis test of two oriented boxes (the 15 axes of two boxes).
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  glm::mat3 ra = glm::mat3_cast(a.rotation), rb = glm::mat3_cast(b.rotation);
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(ra[i], rb[j]);
      // Nearly parallel edges give a cross axis close to zero, where rounding alone could report a
      // gap. The small addition prevents this at the cost of a slightly generous test.
      AbsR[i][j] = std::abs(R[i][j]) + 1e-6f;
    }
  Vector3 d = b.center - a.center;
  float t[3] = {glm::dot(d, ra[0]), glm::dot(d, ra[1]), glm::dot(d, ra[2])};
  const Vector3& ea = a.halfExtents;
  const Vector3& eb = b.halfExtents;
  for (int i = 0; i < 3; ++i) {
    float rA = ea[i], rB = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
    // The boxes are apart when the centre distance on an axis exceeds both projected half sizes:
    // aligned boxes of half extent 0.5 with centres 1.2 apart fail 1.2 > 1.0 and separate.
    if (std::abs(t[i]) > rA + rB) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float rA = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j], rB = eb[j];
    if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > rA + rB) return false;
  }
  // Face axes alone miss boxes that are apart only edge to edge, so the nine cross products of
  // their axes are tested too.
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float rA = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
      float rB = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
      if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > rA + rB) return false;
    }
  }
  return true;
}

}  // namespace

WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  s.rotation = rotation;
  s.halfExtents = halfExtents;
  return s;
}

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
  WorldShape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::Capsule(const Vector3& center, const Quaternion& rotation, int axis, float radius,
                               float halfSegment) {
  WorldShape s;
  s.kind = Kind::Capsule;
  s.center = center;
  s.rotation = rotation;
  // The axis later indexes a three-component vector, so values outside 0 to 2 are pulled into
  // range.
  s.axis = std::clamp(axis, 0, 2);
  s.radius = radius;
  s.halfSegment = halfSegment;
  return s;
}

Vector3 WorldShape::SegmentStart() const {
  if (kind != Kind::Capsule) return center;
  return center - rotation * (Axis(axis) * halfSegment);
}

Vector3 WorldShape::SegmentEnd() const {
  if (kind != Kind::Capsule) return center;
  return center + rotation * (Axis(axis) * halfSegment);
}

Bounds WorldShape::bounds() const {
  Bounds b;
  if (kind == Kind::Box) {
    glm::mat3 r = glm::mat3_cast(rotation);
    Vector3 e(0.f, 0.f, 0.f);
    // Each box axis adds its absolute reach to the world axes: a box of half extent 1 turned 45
    // degrees about Z reaches about 1.414 along X and Y.
    for (int j = 0; j < 3; ++j) e += glm::abs(r[j]) * halfExtents[j];
    b.SetMinMax(center - e, center + e);
    return b;
  }
  Vector3 a = SegmentStart(), c = SegmentEnd(), r(radius, radius, radius);
  b.SetMinMax(glm::min(a, c) - r, glm::max(a, c) + r);
  return b;
}

// The skin widens the shape and the boundary counts as inside. A box grows by moving its faces
// out, so its corners stay square.
bool WorldShape::Contains(const Vector3& point, float skin) const {
  if (kind == Kind::Box) {
    Vector3 l = glm::conjugate(rotation) * (point - center);
    return std::abs(l.x) <= halfExtents.x + skin && std::abs(l.y) <= halfExtents.y + skin &&
           std::abs(l.z) <= halfExtents.z + skin;
  }
  Vector3 q = ClosestOnSegment(SegmentStart(), SegmentEnd(), point);
  float r = radius + skin;
  return glm::dot(point - q, point - q) <= r * r;
}

Vector3 WorldShape::ClosestPoint(const Vector3& point) const {
  if (kind == Kind::Box) {
    Vector3 l = glm::conjugate(rotation) * (point - center);
    Vector3 c = ClampToBox(l, halfExtents);
    // An inside point is returned as given, without rounding from a trip through the local frame.
    if (c == l) return point;
    return center + rotation * c;
  }
  Vector3 q = ClosestOnSegment(SegmentStart(), SegmentEnd(), point);
  Vector3 d = point - q;
  float len = glm::length(d);
  // Returning here also keeps a point lying on the segment, where len is 0, away from the division
  // below.
  if (len <= radius) return point;
  return q + d * (radius / len);
}

float WorldShape::DistanceTo(const Vector3& point) const {
  if (kind == Kind::Box) {
    Vector3 l = glm::conjugate(rotation) * (point - center);
    return glm::length(l - ClampToBox(l, halfExtents));
  }
  Vector3 q = ClosestOnSegment(SegmentStart(), SegmentEnd(), point);
  return std::max(0.f, glm::length(point - q) - radius);
}

bool WorldShape::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, ShapeHit& hit) const {
  if (kind != Kind::Box) return SphereCast(origin, 0.f, direction, maxDistance, hit);
  // A ray that starts inside the box or within the skin of its surface reports no hit.
  if (Contains(origin, kStartSkin)) return false;
  Quaternion inv = glm::conjugate(rotation);
  Vector3 lo = inv * (origin - center), ld = inv * direction;
  float tmin = -kInf, tmax = kInf, sign = 0.f;
  int face = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(ld[i]) < 1e-12f) {
      if (std::abs(lo[i]) > halfExtents[i]) return false;
      continue;
    }
    float inv_d = 1.f / ld[i];
    float t1 = (-halfExtents[i] - lo[i]) * inv_d, t2 = (halfExtents[i] - lo[i]) * inv_d;
    if (t1 > t2) std::swap(t1, t2);
    // The ray is inside the box only after its latest slab entry, so that slab gives the face.
    // From x = -5 along +X at half extent 1, the entry is 4, the exit 6 and the normal -X.
    if (t1 > tmin) {
      tmin = t1;
      face = i;
      sign = ld[i] > 0.f ? -1.f : 1.f;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // No face is set when the direction is zero, and a negative tmin means the box was entered
  // behind the origin.
  if (face < 0 || tmin < 0.f || tmin > maxDistance) return false;
  hit.distance = tmin;
  hit.point = origin + direction * tmin;
  hit.normal = rotation * (Axis(face) * sign);
  return true;
}

bool WorldShape::SphereCast(const Vector3& origin, float sweepRadius, const Vector3& direction, float maxDistance,
                            ShapeHit& hit) const {
  // This also gives RaySphere and RayCapsule the outside start they expect.
  if (DistanceTo(origin) <= sweepRadius + kStartSkin) return false;
  if (kind != Kind::Box) {
    Vector3 a = SegmentStart(), b = SegmentEnd();
    float t = kind == Kind::Sphere ? RaySphere(origin, direction, center, radius + sweepRadius)
                                   : RayCapsule(origin, direction, a, b, radius + sweepRadius);
    if (t < 0.f || t > maxDistance) return false;
    Vector3 c = origin + direction * t;
    Vector3 q = ClosestOnSegment(a, b, c);
    Vector3 n = glm::normalize(c - q);
    hit.distance = t;
    hit.normal = n;
    // The distance is how far the moving centre travels, but the point lies on this shape. A sweep
    // of radius 0.5 from x = -5 at a unit sphere at the origin gives distance 3.5 and point x =
    // -1.
    hit.point = q + n * radius;
    return true;
  }
  // Box swept by a sphere: the box grown by the radius is its six pushed-out faces plus a
  // capsule along each of its twelve edges (the corners are the capsules' caps).
  Quaternion inv = glm::conjugate(rotation);
  Vector3 lo = inv * (origin - center), ld = inv * direction;
  const Vector3& h = halfExtents;
  float best = kInf;
  Vector3 bestNormal(0.f, 0.f, 0.f);
  bool onFace = false;
  for (int i = 0; i < 3; ++i)
    for (float s : {-1.f, 1.f}) {
      float dn = ld[i] * s;
      // Only faces turned against the motion can be entered, and this also rules out dividing by
      // zero.
      if (dn >= 0.f) continue;
      float t = (h[i] + sweepRadius - s * lo[i]) / dn;
      if (t < 0.f || t >= best) continue;
      Vector3 p = lo + ld * t;
      int j = (i + 1) % 3, k = (i + 2) % 3;
      // Past the face's rectangle the pushed-out plane is not part of the grown box; an edge
      // capsule decides there.
      if (std::abs(p[j]) > h[j] || std::abs(p[k]) > h[k]) continue;
      best = t;
      bestNormal = Axis(i) * s;
      onFace = true;
    }
  for (int i = 0; i < 3; ++i) {
    int j = (i + 1) % 3, k = (i + 2) % 3;
    // The two signs pick one of the four edges parallel to axis i, which makes twelve over the
    // three axes.
    for (float sj : {-1.f, 1.f})
      for (float sk : {-1.f, 1.f}) {
        Vector3 a(0.f, 0.f, 0.f);
        a[j] = sj * h[j];
        a[k] = sk * h[k];
        Vector3 b = a;
        a[i] = -h[i];
        b[i] = h[i];
        float t = RayCapsule(lo, ld, a, b, sweepRadius);
        // On a tie the face found earlier wins, so its exact normal is kept.
        if (t < 0.f || t >= best) continue;
        best = t;
        onFace = false;
      }
  }
  if (best > maxDistance) return false;
  Vector3 c = lo + ld * best;
  Vector3 p = ClampToBox(c, h);
  // On an edge or corner the normal points from the nearest box point to the sphere's centre at
  // contact.
  Vector3 n = onFace ? bestNormal : glm::normalize(c - p);
  hit.distance = best;
  hit.point = center + rotation * p;
  hit.normal = rotation * n;
  return true;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
  if (kind == Kind::Box && other.kind == Kind::Box) return BoxesOverlap(*this, other);
  if (kind != Kind::Box && other.kind != Kind::Box) {
    float r = radius + other.radius;
    // Squared values avoid a root, and shapes that just touch count as overlapping.
    return SegmentSegmentSqr(SegmentStart(), SegmentEnd(), other.SegmentStart(), other.SegmentEnd()) <= r * r;
  }
  // The overlap is symmetric, so the roles can be swapped to leave one box and one round shape.
  // The round one's segment is then moved into the box's frame, where the box is axis-aligned at
  // the origin.
  const WorldShape& box = kind == Kind::Box ? *this : other;
  const WorldShape& round = kind == Kind::Box ? other : *this;
  Quaternion inv = glm::conjugate(box.rotation);
  Vector3 a = inv * (round.SegmentStart() - box.center), b = inv * (round.SegmentEnd() - box.center);
  return SegmentBoxSqr(a, b, box.halfExtents) <= round.radius * round.radius;
}

}  // namespace engine
