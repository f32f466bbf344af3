#pragma once
// LightSteps: what the light puzzles reach through the hub beyond the shared puzzle steps: the
// gameplay panel's joysticks and buttons, player 1, the player a selection names, the controlled
// state and the camera offset. Each call skips what the scene lacks.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/UI/GameplayUIEnum.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

class GamePlayPanel;
class GameplayUIStateManager;
class SignMatchUIPanel;

class LightSteps {
 public:
  LightSteps() = delete;

  static GameplayUIStateManager* Screen();
  static GamePlayPanel* Panel();
  static SignMatchUIPanel* Pad();
  // Which axes of a joystick show (`OnEnablePlayerJoystickAxis` of the gameplay panel).
  static void ShowJoystickAxes(bool vertical, bool horizontal, JoytickIndex joystick);
  static engine::Button* SwitchButton();
  static void SetSwitchInteractable(bool on);
  static engine::GameObject* Player1();
  // The player a selection names: the controlled one for Both, player 2 for Player_2, else player 1.
  static engine::GameObject* PlayerOf(PlayerPerformTriggerAction selection);
  static engine::GameObject* ControlledPlayer();
  // True while the controlled-character state is `state`; false without a hub.
  static bool IsControlledState(GameplayUIEnum state);
  static void RefreshCameraOffset();
  // A routine started on the hub, so that it outlives the caller; nothing without a hub.
  static void StartOnHub(engine::Routine routine);
  static void EnablePlayerUI();
};

}  // namespace game
