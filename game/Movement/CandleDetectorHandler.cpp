/*
 * Links a detector volume with the pickup inside it: entering stores the pickup and hands it the
 * target point and this detector, and leaving undoes both. _currentPickup decides which pickup may
 * break the link or switch the box off.
 */
#include "game/Movement/CandleDetectorHandler.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/Movement/PickupDropBase.h"

namespace game {

void CandleDetectorHandler::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  auto* pickup = other->GetComponent<PickupDropBase>();
  if (!pickup) return;
  _currentPickup = engine::Ref<PickupDropBase>(pickup);
  pickup->SetDropTarget(_targetPoint, engine::Ref<CandleDetectorHandler>(this));
  ShowEffect(true);
}

void CandleDetectorHandler::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  auto* pickup = other->GetComponent<PickupDropBase>();
  // With two pickups inside, the later one holds the link, so the earlier one's exit must not
  // clear it or hide the effect.
  if (!pickup || pickup != _currentPickup.Get()) return;
  pickup->ClearDropTarget();
  _currentPickup.Reset();
  ShowEffect(false);
}

void CandleDetectorHandler::ShowEffect(bool active) {
  if (_particleEffect) _particleEffect->SetActive(active);
}

void CandleDetectorHandler::DisableDetector(PickupDropBase* placedPickup) {
  if (!placedPickup || placedPickup != _currentPickup.Get()) return;
  // Only the box and the effect go off; _currentPickup and the pickup's drop target stay set.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  ShowEffect(false);
}

void CandleDetectorHandler::EnableDetector() {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
}

void CandleDetectorHandler::Bind(engine::ClassBinder<CandleDetectorHandler>& b) {
  using H = CandleDetectorHandler;
  b.Field("_targetPoint", &H::_targetPoint)
      .Field("_particleEffect", &H::_particleEffect)
      .Method("ShowEffect", &H::ShowEffect)
      .Method("EnableDetector", &H::EnableDetector);
}

}  // namespace game
