/*
 * Turns collision events and per-frame displacement into growth and roll. Contacts set the move
 * flag and switch the body between kinematic and dynamic. While the flag holds, Update measures
 * the position change and passes it to Roll, which resizes the ball first and then turns it using
 * the new radius.
 */
#include "game/Movement/SnowballController.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/Movement/RideScene.h"

namespace game {

void SnowballController::Awake() {
  rb = GetComponent<engine::Rigidbody>();
  lastPosition = transform()->position();
  if (rb) rb->SetIsKinematic(true);
}

void SnowballController::OnCollisionEnter(const engine::Collision& c) {
  engine::GameObject* other = c.gameObject();
  if (!other) return;
  if (other == RideScene::Player1()) {
    canMove = true;
    if (rb) rb->SetIsKinematic(false);
    RideScene::SetActive(IndicatorObject.Get(), false);
  } else if (other == RideScene::Player2()) {
    if (rb) rb->SetIsKinematic(true);
  }
}

void SnowballController::OnCollisionExit(const engine::Collision& c) {
  if (c.gameObject() && c.gameObject() == RideScene::Player1()) canMove = false;
}

void SnowballController::Update() {
  if (!canMove) return;
  const engine::Vector3 position = transform()->position();
  const engine::Vector3 d = position - lastPosition;
  lastPosition = position;
  Roll(d);
}

void SnowballController::Roll(const engine::Vector3& d) {
  const float length = engine::Vec3::Magnitude(d);
  // This also keeps a zero vector away from Normalize below.
  if (length <= kMinMove) return;
  // Growth follows distance: a move of 2 units at a rate of 0.01 adds 0.02, and the cap applies to
  // the sum.
  const float scale = std::min(transform()->localScale().x + length * growthRate, maxScale);
  transform()->SetLocalScale({scale, scale, scale});
  // About up × motion, so the top of the ball goes the way the ball goes.
  const engine::Vector3 axis = engine::Vec3::Cross(engine::Vec3::Up, engine::Vec3::Normalize(d));
  // The angle is arc length over radius, with half the new scale as the radius: 0.5 units at scale
  // 1 and multiplier 1 give 1 radian, about 57.3 degrees.
  const float radians = rotationMultiplier * (length / (0.5f * scale));
  transform()->Rotate(axis, radians * engine::Mathf::Rad2Deg, engine::Space::World);
}

void SnowballController::Bind(engine::ClassBinder<SnowballController>& b) {
  using S = SnowballController;
  b.Field("IndicatorObject", &S::IndicatorObject)
      .Field("growthRate", &S::growthRate)
      .Field("maxScale", &S::maxScale)
      .Field("rotationMultiplier", &S::rotationMultiplier)
      .Field("canMove", &S::canMove);
}

}  // namespace game
