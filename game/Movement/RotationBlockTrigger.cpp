/*
 * Turns enter and exit events of the tagged collider into one static flag; a null collider or
 * another tag leaves it unchanged.
 */
#include "game/Movement/RotationBlockTrigger.h"

#include "engine/physics/Collider.h"
#include "game/Gameplay/AppConstant.h"

namespace game {

void RotationBlockTrigger::OnTriggerEnter(engine::Collider* other) {
  if (other && other->CompareTag(kBoxTag)) AppConstant::IsRotatingObjectTrigger = true;
}

void RotationBlockTrigger::OnTriggerExit(engine::Collider* other) {
  if (other && other->CompareTag(kBoxTag)) AppConstant::IsRotatingObjectTrigger = false;
}

}  // namespace game
