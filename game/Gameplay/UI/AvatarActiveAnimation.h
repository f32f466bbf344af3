#pragma once
// The two characters' portraits: the controlled one's name and both health bars. Only what the
// gameplay screen and the player manager call lives here so far; the portrait tweens come with
// the ability controls.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/UI/GameplayUIEnum.h"

namespace game {

class AvatarActiveAnimation : public engine::Script {
 public:
  engine::Ref<engine::Text> currentPlayerName;
  engine::Ref<engine::Image> currentPlayerFiller;
  engine::Ref<engine::Image> previousPlayerFiller;

  void OnActiveFemaleAvatar();
  void OnActiveMaleAvatar();
  // Bars of the controlled character (front) and the other one; other states change nothing.
  void PlayerHealthUpdate(GameplayUIEnum _currentPlayer);

  static void Bind(engine::ClassBinder<AvatarActiveAnimation>& b);
};

}  // namespace game
