#pragma once
// Player 2's control panel: the big jump and its refill gauge. The refill runs on the hub, so a
// character switch that hides the panel does not stop it; it counts scaled time.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/input/TouchButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class Player2UI : public UIBaseState {
 public:
  engine::Ref<engine::Button> _touchButton;
  engine::Ref<engine::Image> _filler;
  float _enableTime = 5.f;
  engine::Ref<engine::TouchButton> _taplixsTouchBtn;
  engine::Ref<engine::Image> _taplixsfiller;
  engine::Ref<engine::GameObject> _disableSceneObject;

  void OnBigJumpButtonClick();
  void ButtonEnableInCustomTime();
  engine::Routine EnableInTime(float _time);

  static void Bind(engine::ClassBinder<Player2UI>& b);
};

}  // namespace game
