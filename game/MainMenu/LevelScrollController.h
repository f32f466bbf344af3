#pragma once
// LevelScrollController: one season's level scroller. When it is switched on it comes to rest on
// the highest unlocked card, and the player can scroll back towards earlier levels but never past
// that card: the limit is (totalUnlockLevel - minusLevels) / (totalLevels - 1), clamped to [0, 1].
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class LevelScrollController : public engine::Script {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  int totalLevels = 0;  // cards on this scroller
  int minusLevels = 0;  // game-wide index of its first card

  void OnEnable() override { UpdateScrollPosition(); }
  void OnDestroy() override;

  void UpdateScrollPosition();
  void LockScrollPosition(engine::Vector2 scrollPosition);
  // The highest horizontal position the saved progress allows; 0 for a one-card scroller.
  float ScrollLimit() const;

  static void Bind(engine::ClassBinder<LevelScrollController>& b);

 private:
  int listener_ = 0;
  engine::Ref<engine::ScrollRect> listened_;
};

}  // namespace game
