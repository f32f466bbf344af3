#pragma once
// A level card of the level panel's scroller: the level it stands for and its three images. The
// card carries a 2D collider tagged "Box" that the scroller's centre trigger reacts to.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Image.h"

namespace game {

class LevelButtonClickable : public engine::Script {
 public:
  // The game-wide level index (seasons 1 and 2); season 3's cards carry the n of their "S03L<n>".
  int LevelCount = 0;
  engine::Ref<engine::Image> BaseCard;
  engine::Ref<engine::Image> CardOrnaments;
  engine::Ref<engine::Image> CardGlow;

  static void Bind(engine::ClassBinder<LevelButtonClickable>& b) {
    b.Field("LevelCount", &LevelButtonClickable::LevelCount)
        .Field("BaseCard", &LevelButtonClickable::BaseCard)
        .Field("CardOrnaments", &LevelButtonClickable::CardOrnaments)
        .Field("CardGlow", &LevelButtonClickable::CardGlow);
  }
};

}  // namespace game
