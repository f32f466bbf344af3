#pragma once
// The menu's title panel: its switch-on brings in the title camera at once and the tap-to-play
// button a second later.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class MainMenuPanel : public UIBaseState {
 public:
  engine::Ref<engine::GameObject> _tapToPlayButton;

  void OnEnable() override;

  // Title camera active = flag at once, the tap-to-play button after `_duration` s (scaled).
  engine::Routine OnEnableSeasonSelectionParent(float _duration, bool _canEnable);

  static void Bind(engine::ClassBinder<MainMenuPanel>& b);
};

}  // namespace game
