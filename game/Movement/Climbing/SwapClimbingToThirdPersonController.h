#pragma once
// A trigger zone where a player's ordinary character object gives way to its climbing body: a
// "Player" collider entering switches the ordinary object off and the climbing body on at the
// same local pose; one leaving does the reverse. Any "Player" collider counts, so a zone lies
// where only its own character goes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassBinder.h"

namespace game::Climbing {

class SwapClimbingToThirdPersonController : public engine::Script {
 public:
  engine::Ref<engine::GameObject> thirdPersonController;
  engine::Ref<engine::GameObject> climbingController;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<SwapClimbingToThirdPersonController>& b);

 private:
  static void Swap(engine::GameObject* from, engine::GameObject* to);
};

}  // namespace game::Climbing
