/*
 * Switches a camera object on and off as tagged colliders enter and leave, and saves the matching
 * player state through Utilities::SavePlayerState. Entering saves Action together with the camera
 * and leaving saves Free with none, so a change to one handler needs its counterpart in the other.
 */
#include "game/Movement/CameraEnableTrigger.h"

#include "engine/physics/Collider.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/Utilities.h"

namespace game {

namespace {

// Tries the rigidbody's object first, since the collider may sit on a child of the character, then
// the collider's own object. The result can be null.
PlayerData* DataOfBody(engine::Collider* other) {
  engine::GameObject* body = other->attachedRigidbody() ? other->attachedRigidbody()->gameObject() : other->gameObject();
  PlayerData* data = LongInteraction::DataOf(body);
  return data ? data : LongInteraction::DataOf(other->gameObject());
}

}  // namespace

void CameraEnableTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag(_tagName)) return;
  if (_camera) _camera->SetActive(true);
  Utilities::SavePlayerState(DataOfBody(other), PlayerActionState::Action, {}, true, _camera.Get());
}

void CameraEnableTrigger::OnTriggerExit(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag(_tagName)) return;
  if (_camera) _camera->SetActive(false);
  Utilities::SavePlayerState(DataOfBody(other), PlayerActionState::Free, {}, true, nullptr);
}

engine::Routine CameraEnableTrigger::DisablePushingObject(engine::GameObject*) { co_await engine::NextFrame(); }

void CameraEnableTrigger::Bind(engine::ClassBinder<CameraEnableTrigger>& b) {
  using C = CameraEnableTrigger;
  b.Field("_tagName", &C::_tagName, {.names = engine::ContentName::Tag}).Field("_camera", &C::_camera);
}

}  // namespace game
