/*
 * Holds a season's scroller at or below the position that saved progress allows.
 * UpdateScrollPosition moves it to that limit and subscribes to the scroller's changes; from then
 * on LockScrollPosition pulls it back whenever it passes the limit. Both ask ScrollLimit afresh,
 * so new progress counts at the next scroll.
 */
#include "game/MainMenu/LevelScrollController.h"

#include <algorithm>

#include "game/Gameplay/Common/JsonHandler.h"

namespace game {

float LevelScrollController::ScrollLimit() const {
  JsonHandler* record = JsonHandler::instance.Get();
  const int unlocked = record ? record->_gameData.totalUnlockLevel : 0;
  // A scroller of one card has nowhere to go (and would divide by zero).
  if (totalLevels <= 1) return 0.f;
  // With 7 unlocked, a first card of 5 and 11 cards this is 2 / 10 = 0.2. A season not yet reached
  // gives a negative value, which the clamp turns into 0.
  const float limit = static_cast<float>(unlocked - minusLevels) / static_cast<float>(totalLevels - 1);
  return std::clamp(limit, 0.f, 1.f);
}

void LevelScrollController::UpdateScrollPosition() {
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  scroll->SetHorizontalNormalizedPosition(ScrollLimit());
  // Listen once, however often the scroller is switched on.
  if (listened_.Get() == scroll) return;
  // The callback holds a Ref and checks it on each call, rather than relying on a raw this
  // pointer.
  engine::Ref<LevelScrollController> self(this);
  listener_ = scroll->onValueChanged.AddListener([self](engine::Vector2 p) {
    if (LevelScrollController* c = self.Get()) c->LockScrollPosition(p);
  });
  listened_ = scroll;
}

void LevelScrollController::LockScrollPosition(engine::Vector2 /*scrollPosition*/) {
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  const float limit = ScrollLimit();
  // The strict comparison ends the correction: once at the limit, another change event writes
  // nothing.
  if (scroll->horizontalNormalizedPosition() > limit) scroll->SetHorizontalNormalizedPosition(limit);
}

void LevelScrollController::OnDestroy() {
  if (engine::ScrollRect* scroll = listened_.Get()) scroll->onValueChanged.RemoveListener(listener_);
}

void LevelScrollController::Bind(engine::ClassBinder<LevelScrollController>& b) {
  b.Field("scrollRect", &LevelScrollController::scrollRect)
      .Field("totalLevels", &LevelScrollController::totalLevels)
      .Field("minusLevels", &LevelScrollController::minusLevels);
}

}  // namespace game
