#pragma once
// SnowballController: a ball only player 1 can push. It stays kinematic until player 1 touches
// it; while player 1 keeps contact, every frame's movement grows it (up to maxScale, never
// shrinking) and rolls it without slipping for a ball as wide as its scale. Moves of 0.0001 or
// less do neither.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class SnowballController : public engine::Script {
 public:
  static constexpr float kMinMove = 0.0001f;

  engine::Ref<engine::GameObject> IndicatorObject;
  float growthRate = 0.01f;
  float maxScale = 3.f;
  float rotationMultiplier = 1.f;
  engine::Ref<engine::Rigidbody> rb;
  engine::Vector3 lastPosition{0.f, 0.f, 0.f};
  bool canMove = false;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;

  // One frame's roll by the movement `d` since the last frame.
  void Roll(const engine::Vector3& d);

  static void Bind(engine::ClassBinder<SnowballController>& b);
};

}  // namespace game
