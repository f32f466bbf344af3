/*
 * Sets the linked object's IsPushingControlEnabled on each stay callback of a collider tagged
 * "Stone" and clears it on exit; with two stones inside, the one that remains sets it again after
 * the other leaves.
 */
#include "game/Puzzles/Mechanical/GearMovementDisable.h"

#include "engine/physics/Collider.h"
#include "game/Movement/PushingObject.h"

namespace game {

void GearMovementDisable::OnTriggerStay(engine::Collider* other) {
  if (other && other->CompareTag(kStoneTag) && pushingObject) pushingObject->IsPushingControlEnabled = true;
}

void GearMovementDisable::OnTriggerExit(engine::Collider* other) {
  if (other && other->CompareTag(kStoneTag) && pushingObject) pushingObject->IsPushingControlEnabled = false;
}

void GearMovementDisable::Bind(engine::ClassBinder<GearMovementDisable>& b) {
  b.Field("pushingObject", &GearMovementDisable::pushingObject);
}

}  // namespace game
