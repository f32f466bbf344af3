/*
 * Turns the enter and exit events of a volume into a per-character flag and a camera freeze, both
 * through Mark with inside true or false.
 */
#include "game/Gameplay/Companions/TriggerCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

void TriggerCheck::OnTriggerEnter(engine::Collider* other) { Mark(other, true); }

void TriggerCheck::OnTriggerExit(engine::Collider* other) { Mark(other, false); }

void TriggerCheck::Mark(engine::Collider* other, bool inside) {
  if (!other) return;
  engine::Rigidbody* body = other->attachedRigidbody();
  // A collider with a rigidbody stands for the object that carries the body, so the tag and name
  // are read from there.
  engine::GameObject* who = body ? body->gameObject() : other->gameObject();
  if (!who->CompareTag("Player")) return;
  if (who->name() == kMaleName) AppConstant::IsMaleTriggerInSnapCamera = inside;
  else if (who->name() == kFemaleName) AppConstant::IsFemaleTriggerInSnapCamera = inside;
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (hub && hub->followCamera) hub->followCamera->SetFreeze(inside);
}

}  // namespace game
