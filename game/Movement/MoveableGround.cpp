/*
 * Attaches tagged players that have a CharacterController to this ground and detaches them when
 * they leave. Attaching happens in the stay callback, so a player whose parent changes while
 * inside is picked up again on a later call.
 */
#include "game/Movement/MoveableGround.h"

#include "engine/character/CharacterController.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Movement/RideScene.h"

namespace game {

namespace {
constexpr const char* kPlayerTag = "Player";
}

void MoveableGround::OnTriggerStay(engine::Collider* other) {
  if (!other) return;
  engine::Transform* t = other->transform();
  // The parent test comes first so that the repeated calls for a player already carried end at
  // once.
  if (t->parent() == transform() || !other->CompareTag(kPlayerTag)) return;
  if (!other->GetComponent<engine::CharacterController>()) return;
  if (_ignoreFemale && other->gameObject() == RideScene::Player1()) return;
  t->SetParent(transform(), true);
}

void MoveableGround::OnTriggerExit(engine::Collider* other) {
  if (!other || !other->CompareTag(kPlayerTag)) return;
  engine::Transform* t = other->transform();
  // A player now under another parent, such as a second moving ground, is left with it.
  if (t->parent() != transform()) return;
  t->SetParent(nullptr, true);
  t->SetRotation(engine::Quat::Euler(0.f, t->eulerAngles().y, 0.f));
  FiniteStateHandler* hub = RideScene::Hub();
  if (hub && hub->midpoint) hub->midpoint->transform()->SetLocalPosition({0.f, 0.f, 0.f});
}

void MoveableGround::Bind(engine::ClassBinder<MoveableGround>& b) {
  b.Field("_ignoreFemale", &MoveableGround::_ignoreFemale);
}

}  // namespace game
