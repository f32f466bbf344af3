#pragma once
// CarrySteps: what the block and the stone carry share: the switch button held off from the lift
// to the end of the drop, player 1's record (a carry is always hers), the jump lock while the
// hands are full, the walk-only carrier, and the action button rebound to the drop.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class BodyIK;
}

namespace game {

class PlayerData;
class vPushActionController;

class CarrySteps {
 public:
  CarrySteps() = delete;

  static void SwitchButtonInteractable(bool on);
  static PlayerData* Player1Data();
  static engine::GameObject* Player1();
  static bool IsPlayer1Controlled();
  // Jump input on or off, only while player 1 is the controlled character.
  static void FreezeJumpOfPlayer1(engine::GameObject* character, bool on);
  static void SetJump(engine::GameObject* character, bool on);
  static void SetWalkByDefault(engine::GameObject* character, bool on);
  static void KeepYawOnly(engine::Transform* t);
  // The action button's listeners replaced by `press`.
  static void BindActionButton(std::function<void()> press);
  static void ClearActionButton();
  static engine::BodyIK* IKOf(engine::GameObject* character);
  static vPushActionController* PushControllerOf(engine::GameObject* character);
};

}  // namespace game
