/*
 * Lights a statue when a tagged collider enters and has the cart controller check the puzzle.
 * Lighting turns off the statue's box and the candle's, so they stop triggering until a reset.
 * ResetLit clears only its own flag and particles, but enables the boxes of every statue and
 * candle the controller lists.
 */
#include "game/Movement/StatueSwordTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "game/Movement/CartController.h"

namespace game {

void StatueSwordTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag(kCandleTag)) return;
  // Set first, so the flag is already true when the completion check starts.
  isLit = true;
  if (auto* candleBox = dynamic_cast<engine::BoxCollider*>(other)) candleBox->SetEnabled(false);
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (controller) StartCoroutine(controller->CheckPuzzleCompletion());
  if (particleEffect) particleEffect->SetActive(true);
}

void StatueSwordTrigger::ResetLit() {
  isLit = false;
  if (controller) {
    const auto& statues = controller->statueTriggerPoints;
    for (size_t i = 0; i < statues.size(); ++i) {
      if (statues[i])
        if (auto* box = statues[i]->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
      // The candle list may be shorter than the statue list, so the index is checked against it
      // separately.
      if (i < controller->candleTriggers.size() && controller->candleTriggers[i])
        controller->candleTriggers[i]->SetEnabled(true);
    }
  }
  if (particleEffect) particleEffect->SetActive(false);
}

void StatueSwordTrigger::Bind(engine::ClassBinder<StatueSwordTrigger>& b) {
  using S = StatueSwordTrigger;
  b.Field("isLit", &S::isLit)
      .Field("particleEffect", &S::particleEffect)
      .Field("controller", &S::controller)
      .Method("ResetLit", &S::ResetLit);
}

}  // namespace game
