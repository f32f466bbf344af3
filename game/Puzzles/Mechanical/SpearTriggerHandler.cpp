/*
 * A launch starts a height tween and keeps it in the tween member, which Impale pauses when a
 * player is hit and resumes when the spear comes free. While stuck, the spear hangs under the
 * player's spine with its collider off; afterwards it goes back under _spearParent.
 */
#include "game/Puzzles/Mechanical/SpearTriggerHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/Triggers/TriggerHandler.h"

namespace game {

void SpearTriggerHandler::launchSpear() {
  tween = engine::TransformTweens::LocalMoveY(transform(), _moveTo, _time);
}

void SpearTriggerHandler::ResetSpear() {
  tween.Play();
  // This short move is not stored, so the tween member still refers to the launch.
  engine::TransformTweens::LocalMoveY(transform(), 0.2f, 0.01f);
}

void SpearTriggerHandler::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Player")) return;
  // Passed as a Ref because the player may be gone by the time the wait in Impale ends.
  StartCoroutine(Impale(engine::Ref<engine::GameObject>(other->gameObject())));
}

engine::Routine SpearTriggerHandler::Impale(engine::Ref<engine::GameObject> player) {
  co_await engine::WaitForSeconds(_timeStop);
  tween.Pause();
  auto* handler = player ? player->GetComponent<TriggerHandler>() : nullptr;
  // With no handler or spine the spear keeps its present parent, but the pause, the offset and the
  // wait still follow.
  engine::Transform* spine = handler && handler->spineTransform ? handler->spineTransform.Get() : nullptr;
  auto* box = GetComponent<engine::BoxCollider>();
  if (spine) transform()->SetParent(spine, true);
  // Off while stuck, so the spear sets off no new trigger hits on its way with the player.
  if (box) box->SetEnabled(false);
  transform()->SetLocalPosition(spearInjectValue);
  co_await engine::WaitForSeconds(kStuckSeconds);
  tween.Play();
  if (_spearParent) transform()->SetParent(_spearParent.Get(), true);
  if (box) box->SetEnabled(true);
  // Must come after the change of parent: a local zero is measured from the parent, here the
  // spear's own and not the spine.
  transform()->SetLocalPosition(engine::Vector3(0.f));
}

void SpearTriggerHandler::Bind(engine::ClassBinder<SpearTriggerHandler>& b) {
  using S = SpearTriggerHandler;
  b.Field("_moveTo", &S::_moveTo)
      .Field("_time", &S::_time)
      .Field("_timeStop", &S::_timeStop)
      .Field("_spearParent", &S::_spearParent)
      .Field("spearInjectValue", &S::spearInjectValue)
      .Method("launchSpear", &S::launchSpear)
      .Method("ResetSpear", &S::ResetSpear);
}

}  // namespace game
