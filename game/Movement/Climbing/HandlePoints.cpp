/*
 * Builds and queries one row of grab points. The authoring switches are polled once per frame; a
 * job that makes points loads the template first, then works on the children of this object.
 * CreateIndicators sets the two ends, UpdatePoints measures between them and rewrites
 * pointsInOrder, and GetClosestPoint and the jump code read that list. The ends must therefore
 * exist before a row can be filled.
 */
#include "game/Movement/Climbing/HandlePoints.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneFile.h"

namespace game::Climbing {

using engine::Vector3;

Point* HandlePoints::GetClosestPoint(const Vector3& playerPos) const {
  Point* best = nullptr;
  float bestDistance = engine::Mathf::Infinity;
  // Entries whose point is gone are skipped, so a list of dead references gives null just as an
  // empty one does.
  for (const auto& ref : pointsInOrder) {
    Point* p = ref.Get();
    if (!p) continue;
    float d = engine::Vec3::Distance(p->transform()->position(), playerPos);
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

void HandlePoints::Update() {
  // The jobs run in this order when several switches are set together: ends first, then the fill
  // that needs them, then removal. Each switch is cleared before its job, so a job that returns
  // early is not retried every frame.
  if (createIndicators) {
    createIndicators = false;
    LoadPrefab();
    CreateIndicators();
  }
  if (updatePoints) {
    updatePoints = false;
    LoadPrefab();
    UpdatePoints();
  }
  if (deleteAll) {
    deleteAll = false;
    DeletePoints();
  }
}

void HandlePoints::LoadPrefab() {
  // Replaces whatever pointPrefab held, even with null when the template is missing; the creating
  // code tests for that.
  pointPrefab = engine::Templates::Get(kPointTemplate);
  if (!pointPrefab) engine::Log::Info("No Point Prefab Found");
}

Point* HandlePoints::MakePoint(const Vector3& position, const engine::Quaternion& rotation) {
  engine::GameObject* copy = engine::Instantiate(pointPrefab.Get(), position, rotation, transform());
  if (copy) copy->SetName(kPointName);
  Point* p = copy ? copy->GetComponent<Point>() : nullptr;
  if (p) p->type = pointType;
  return p;
}

void HandlePoints::CreateIndicators() {
  if (!pointPrefab) return;
  auto makeEnd = [this](float x) -> Point* {
    engine::GameObject* copy = engine::Instantiate(pointPrefab.Get(), transform());
    if (!copy) return nullptr;
    copy->SetName(kPointName);
    copy->transform()->SetLocalPosition({x, 0.f, 0.f});
    copy->transform()->SetLocalRotation(engine::Quat::Identity);
    Point* p = copy->GetComponent<Point>();
    if (p) p->type = pointType;
    return p;
  };
  // The ends sit at local x -0.4 and 0.4, that is 0.1 inside a parent of unit width.
  furthestLeft = makeEnd(-0.5f + 0.1f);
  furthestRight = makeEnd(0.5f - 0.1f);
}

void HandlePoints::UpdatePoints() {
  std::vector<Point*> all = GetComponentsInChildren<Point>(true);
  Point* left = furthestLeft.Get();
  Point* right = furthestRight.Get();
  // Without both ends there is no row to lay out; nothing is deleted.
  if (all.empty() || !left || !right) {
    engine::Log::Info("No edges Indicators Found");
    return;
  }
  // The children were collected before new points are made, so only the old inner points go; the
  // ends survive with their references.
  for (Point* p : all)
    if (p != left && p != right) engine::Object::Destroy(p->gameObject());

  const Vector3 L = left->transform()->position();
  const Vector3 R = right->transform()->position();
  const float D = engine::Vec3::Distance(L, R);
  // Coinciding ends give a zero direction instead of a division by zero.
  const Vector3 u = D <= 0.00001f ? Vector3(0.f) : (R - L) / D;
  const int n = static_cast<int>(std::floor(D / posInterval));

  pointsInOrder.clear();
  pointsInOrder.emplace_back(left);
  for (int i = 1; i <= n; ++i) {
    Vector3 p = L + u * (static_cast<float>(i) * posInterval);
    // Less than one step remains, so the right end moves here and closes the row. With posInterval
    // 0.5 and ends 1.2 apart, n is 2: a point is made at 0.5, then at 1.0 only 0.2 remains and the
    // right end moves to 1.0.
    if (engine::Vec3::Distance(p, R) < posInterval) {
      right->transform()->SetLocalPosition(transform()->InverseTransformPoint(p));
      pointsInOrder.emplace_back(right);
      break;
    }
    // Skips rather than stops, so the right end is still placed when there is no template.
    if (!pointPrefab) continue;
    if (Point* made = MakePoint(p, left->transform()->rotation())) pointsInOrder.emplace_back(made);
  }
}

void HandlePoints::DeletePoints() {
  for (Point* p : GetComponentsInChildren<Point>(true)) engine::Object::DestroyImmediate(p->gameObject());
  pointsInOrder.clear();
}

void HandlePoints::Bind(engine::ClassBinder<HandlePoints>& b) {
  b.Field("pointType", &HandlePoints::pointType, engine::FieldOptions{engine::EnumAs::Name})
      .Field("pointPrefab", &HandlePoints::pointPrefab)
      .Field("posInterval", &HandlePoints::posInterval)
      .Field("deleteAll", &HandlePoints::deleteAll)
      .Field("createIndicators", &HandlePoints::createIndicators)
      .Field("updatePoints", &HandlePoints::updatePoints)
      .Field("furthestLeft", &HandlePoints::furthestLeft)
      .Field("furthestRight", &HandlePoints::furthestRight)
      .Field("pointsInOrder", &HandlePoints::pointsInOrder);
}

}  // namespace game::Climbing
