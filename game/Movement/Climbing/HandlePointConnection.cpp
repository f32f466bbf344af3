/*
 * Builds and clears the neighbour graph of the points below this object. When a switch is up,
 * Update gathers the points into allPoints, changes their neighbour lists and tells the drawer to
 * empty itself. Angles decide which directions a link gets. GetAllConnections folds the two
 * one-way entries of a pair into one link, reading the points gathered by the last run.
 */
#include "game/Movement/Climbing/HandlePointConnection.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/Movement/Climbing/DrawLine.h"

namespace game::Climbing {

using engine::Vector2;
using engine::Vector3;

namespace {
// 0 is straight up, 90 to the right, 180 down, 270 left.
float AngleOf(float x, float y) {
  // Passing x before y measures clockwise from up: (1, 0) gives 90, while (-1, 0) gives -90 and is
  // lifted to 270.
  float a = std::atan2(x, y) * engine::Mathf::Rad2Deg;
  return a < 0.f ? a + 360.f : a;
}
}  // namespace

const std::array<Vector3, 8>& HandlePointConnection::Directions() {
  static const std::array<Vector3, 8> kDirections{
      Vector3(1, 0, 0),  Vector3(-1, 0, 0), Vector3(0, 1, 0),  Vector3(0, -1, 0),
      Vector3(-1, -1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0), Vector3(-1, 1, 0)};
  return kDirections;
}

bool HandlePointConnection::IsDirectionValid(const Vector3& targetDirection, const Vector2& candidate) const {
  float wanted = AngleOf(targetDirection.x, targetDirection.y);
  float got = AngleOf(candidate.x, candidate.y);
  // Both borders count: for right, at 90 with the default 22.5, angles from 67.5 to 112.5 pass,
  // and one exactly on 67.5 also fits the up-right diagonal.
  return got >= wanted - validAngleRange && got <= wanted + validAngleRange;
}

void HandlePointConnection::Update() {
  if (updateConnections) {
    CollectPoints();
    availableDirections.assign(Directions().begin(), Directions().end());
    LinkPoints();
    RefreshDrawer();
    updateConnections = false;
  }
  // Tested after the update switch, so with both up the links just made are cleared again.
  if (resetConnections) {
    CollectPoints();
    for (auto& ref : allPoints)
      if (Point* p = ref.Get()) p->neighbours.clear();
    RefreshDrawer();
    resetConnections = false;
  }
}

void HandlePointConnection::CollectPoints() {
  allPoints.clear();
  for (Point* p : GetComponentsInChildren<Point>(true)) allPoints.emplace_back(p);
}

void HandlePointConnection::LinkPoints() {
  for (auto& fromRef : allPoints) {
    Point* from = fromRef.Get();
    if (!from) continue;
    const engine::Transform* f = from->transform();
    for (auto& toRef : allPoints) {
      Point* to = toRef.Get();
      if (!to) continue;
      Vector3 offset = to->transform()->position() - f->position();
      float d = engine::Vec3::Magnitude(offset);
      // The strict lower bound also drops the point itself, at distance 0, as long as minDistance
      // is not negative.
      if (!(minDistance < d && d < maxDistance)) continue;
      Vector3 local = f->InverseTransformDirection(offset);
      // Only the first point gets a link here; the other gets its own, measured in its own axes,
      // when the outer loop reaches it.
      for (const Vector3& dir : availableDirections)
        if (IsDirectionValid(dir, {local.x, local.y})) from->neighbours.push_back(Neighbour{dir, to});
    }
  }
}

void HandlePointConnection::RefreshDrawer() {
  if (DrawLine* drawer = GetComponent<DrawLine>()) drawer->refresh = true;
}

bool HandlePointConnection::ContainsConnection(const std::vector<Connection>& list, const Point* a, const Point* b) {
  for (const Connection& c : list)
    if ((c.target1.Get() == a && c.target2.Get() == b) || (c.target1.Get() == b && c.target2.Get() == a)) return true;
  return false;
}

std::vector<Connection> HandlePointConnection::GetAllConnections() const {
  std::vector<Connection> out;
  for (const auto& ref : allPoints) {
    Point* p = ref.Get();
    if (!p) continue;
    // A pair linked both ways, or in two directions, is listed once.
    for (const Neighbour& n : p->neighbours)
      if (!ContainsConnection(out, p, n.target.Get())) out.push_back(Connection{p, n.target});
  }
  return out;
}

void HandlePointConnection::Bind(engine::ClassBinder<HandlePointConnection>& b) {
  b.Field("maxDistance", &HandlePointConnection::maxDistance)
      .Field("minDistance", &HandlePointConnection::minDistance)
      .Field("updateConnections", &HandlePointConnection::updateConnections)
      .Field("resetConnections", &HandlePointConnection::resetConnections)
      .Field("allPoints", &HandlePointConnection::allPoints)
      .Field("availableDirections", &HandlePointConnection::availableDirections)
      .Field("validAngleRange", &HandlePointConnection::validAngleRange);
}

}  // namespace game::Climbing
