/*
 * Toggles an item between carried and free: one use parents it to the player's blockTransform, and
 * the next use detaches it. PerformAction only starts UseNextFrame, which does the work one frame
 * later and reads isHeld at that moment.
 */
#include "game/Movement/PickableItemTrigger.h"

#include "engine/core/Log.h"
#include "game/Movement/vPushActionController.h"

namespace game {

bool PickableItemTrigger::isHeld = false;

void PickableItemTrigger::Awake() { rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>()); }

void PickableItemTrigger::PerformAction(engine::GameObject* player) {
  StartCoroutine(UseNextFrame(engine::Ref<engine::GameObject>(player)));
}

engine::Routine PickableItemTrigger::UseNextFrame(engine::Ref<engine::GameObject> player) {
  co_await engine::NextFrame();
  if (isHeld) {
    isHeld = false;
    transform()->SetParent(nullptr, true);
    if (rb) rb->SetIsKinematic(false);
    co_return;
  }
  auto* push = player ? player->GetComponent<vPushActionController>() : nullptr;
  if (!push || !push->blockTransform) {
    engine::Log::Error("HoldPoint is not assigned!");
    co_return;
  }
  isHeld = true;
  // A kinematic body ignores forces, so the item stays at the hold point until the release branch
  // turns physics on again.
  if (rb) rb->SetIsKinematic(true);
  transform()->SetParent(push->blockTransform.Get(), true);
  transform()->SetLocalPosition({0.f, 0.f, 0.f});
}

void PickableItemTrigger::Bind(engine::ClassBinder<PickableItemTrigger>& b) {
  using T = PickableItemTrigger;
  b.Field("_inputAction", &T::_inputAction).Field("_playerSelection", &T::_playerSelection);
}

}  // namespace game
