/*
 * Gates a stone's travel by switching the CanMove flags of its GearMovementController. An entering
 * stone loses the direction it is moving in, and the controller is remembered so that a pole
 * arriving later can release it. While pathEnable is set, stones pass freely.
 */
#include "game/Puzzles/Mechanical/StopGearTrigger.h"

#include "engine/physics/Collider.h"
#include "game/Puzzles/Mechanical/GearMovementController.h"

namespace game {

namespace {

GearMovementController* GearControllerOf(engine::Collider* other) {
  return other->GetComponentInParent<GearMovementController>();
}

}  // namespace

void StopGearTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (other->CompareTag("Pole")) {
    pathEnable = true;
    if (controller) {
      controller->CanMoveBackward = true;
      controller->CanMoveForward = true;
    }
    return;
  }
  if (!other->CompareTag("Stone") || pathEnable) return;
  controller = GearControllerOf(other);
  if (controller) {
    // Blocks a direction only when exactly one is active; with both or neither flag set the stone
    // keeps both ways open.
    if (controller->IsMovingBackward && !controller->IsMovingForward) controller->CanMoveBackward = false;
    if (controller->IsMovingForward && !controller->IsMovingBackward) controller->CanMoveForward = false;
  }
  ShouldTrigger = true;
}

void StopGearTrigger::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  if (other->CompareTag("Stone")) {
    if (GearMovementController* stone = GearControllerOf(other)) {
      stone->CanMoveForward = true;
      stone->CanMoveBackward = true;
    }
    controller.Reset();
    ShouldTrigger = false;
  } else if (other->CompareTag("Pole") && pathEnable) {
    // Closes the path for stones that enter later; one already inside keeps the freedom the pole
    // gave it.
    pathEnable = false;
  }
}

void StopGearTrigger::Bind(engine::ClassBinder<StopGearTrigger>& b) {
  b.Field("ShouldTrigger", &StopGearTrigger::ShouldTrigger).Field("pathEnable", &StopGearTrigger::pathEnable);
}

}  // namespace game
