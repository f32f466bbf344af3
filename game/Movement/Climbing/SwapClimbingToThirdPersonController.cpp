/*
 * Trades one character object for another as a tagged player collider crosses the trigger. Both
 * handlers share one swap, called with the two objects in opposite order, so leaving undoes
 * entering.
 */
#include "game/Movement/Climbing/SwapClimbingToThirdPersonController.h"

#include "engine/core/Transform.h"

namespace game::Climbing {

void SwapClimbingToThirdPersonController::Swap(engine::GameObject* from, engine::GameObject* to) {
  // With either reference unset nothing changes, so the active object is not switched off without
  // a replacement.
  if (!from || !to) return;
  from->SetActive(false);
  // The pose is copied in local space, so both objects stand at the same world place only if their
  // parents' transforms agree.
  to->transform()->SetLocalPosition(from->transform()->localPosition());
  to->transform()->SetLocalRotation(from->transform()->localRotation());
  to->SetActive(true);
}

void SwapClimbingToThirdPersonController::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Player")) return;
  Swap(thirdPersonController.Get(), climbingController.Get());
}

void SwapClimbingToThirdPersonController::OnTriggerExit(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Player")) return;
  Swap(climbingController.Get(), thirdPersonController.Get());
}

void SwapClimbingToThirdPersonController::Bind(engine::ClassBinder<SwapClimbingToThirdPersonController>& b) {
  b.Field("thirdPersonController", &SwapClimbingToThirdPersonController::thirdPersonController)
      .Field("climbingController", &SwapClimbingToThirdPersonController::climbingController);
}

}  // namespace game::Climbing
