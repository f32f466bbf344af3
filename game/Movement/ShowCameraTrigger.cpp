/*
 * Runs a timed camera shot from a trigger entry: the camera and the pause flag go on together, and
 * both go off after 1.5 seconds.
 */
#include "game/Movement/ShowCameraTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/AppConstant.h"

namespace game {

void ShowCameraTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag(_tagName)) return;
  StartCoroutine(Show());
}

engine::Routine ShowCameraTrigger::Show() {
  if (_camera) _camera->SetActive(true);
  AppConstant::canPauseInPuzzle = true;
  co_await engine::WaitForSeconds(kShowSeconds);
  AppConstant::canPauseInPuzzle = false;
  if (_camera) _camera->SetActive(false);
  // With the box off, no further entry starts a shot until something enables it again.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

void ShowCameraTrigger::Bind(engine::ClassBinder<ShowCameraTrigger>& b) {
  using S = ShowCameraTrigger;
  b.Field("_camera", &S::_camera).Field("_tagName", &S::_tagName, {.names = engine::ContentName::Tag});
}

}  // namespace game
