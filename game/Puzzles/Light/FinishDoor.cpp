/*
 * Walks the player out by moving its transform each frame while a flag is up: DoAction() raises
 * the flag and a delayed FinishLevel() drops it.
 */
#include "game/Puzzles/Light/FinishDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void FinishDoor::DoAction() {
  // With the Rigidbody gone, physics no longer competes with the Translate in Update().
  if (_player)
    if (auto* body = _player->GetComponent<engine::Rigidbody>()) engine::Object::Destroy(body);
  isDoorTriggered = true;
  if (_playerAnimator) _playerAnimator->SetTrigger("exit");
  Invoke("FinishLevel", 2.f);
}

void FinishDoor::FinishLevel() { isDoorTriggered = false; }

void FinishDoor::Update() {
  if (!isDoorTriggered || !_player) return;
  if (_goToPos) _player->LookAt(_goToPos.Get());
  // The walk follows world X wherever the mark stands, about 4 units in all (2 units/s for 2 s).
  _player->Translate(engine::Vector3{1.f, 0.f, 0.f} * (2.f * engine::Time::deltaTime()), engine::Space::World);
  if (_playerAnimator) _playerAnimator->SetFloat("MoveSpeed", 1.f);
}

void FinishDoor::Bind(engine::ClassBinder<FinishDoor>& b) {
  using F = FinishDoor;
  b.Field("_goToPos", &F::_goToPos)
      .Field("_player", &F::_player)
      .Field("_playerAnimator", &F::_playerAnimator)
      .Field("isDoorTriggered", &F::isDoorTriggered)
      .Method("DoAction", &F::DoAction)
      .Method("FinishLevel", &F::FinishLevel);
}

}  // namespace game
