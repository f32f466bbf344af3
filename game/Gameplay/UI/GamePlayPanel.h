#pragma once
// The always-present gameplay controls: pause, the character switch, the hint-by-ad button and
// the two characters' joysticks, whose backgrounds show which axes a puzzle leaves free.
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/UI/GameplayUIEnum.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

struct PlayerJoystickProperties {
  engine::Ref<engine::Joystick> joystick;
  engine::Ref<engine::GameObject> verticleBG;
  engine::Ref<engine::GameObject> horizontalBG;
  engine::Ref<engine::GameObject> genericBG;

  static void Bind(engine::ClassBinder<PlayerJoystickProperties>& b);
};

class GamePlayPanel : public UIBaseState {
 public:
  engine::Ref<engine::Button> ControlChangeButton;
  engine::Ref<engine::Button> puzzleRotationButton;
  engine::Ref<engine::GameObject> GameplayWatchAdbtn;
  PlayerJoystickProperties playerJoystickProperties_1;
  PlayerJoystickProperties playerJoystickProperties_2;

  void OnPauseButtonClick();
  void OnEnablePlayerJoystickAxis(bool verticleAxis, bool horizontalAxis, JoytickIndex joytickIndex);
  void ConfigureJoystick(PlayerJoystickProperties& properties, bool verticleAxis, bool horizontalAxis);
  void WatchGameplayAd();
  void OnBuyReward();

  static void Bind(engine::ClassBinder<GamePlayPanel>& b);
};

}  // namespace game
