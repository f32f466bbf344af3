#pragma once
// One character's record: its name and last read health, its follow-camera offset, its running
// interaction (state, exit and camera), the character package's parts the game drives and its
// appearance model.
#include <functional>
#include <string>

#include "engine/anim/BodyIK.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/character/SplineMover.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Customization/CharacterCustomizationNew.h"
#include "game/Gameplay/Player/PlayerEnums.h"
#include "game/Gameplay/Player/ToggleScripts.h"

namespace game {

class vPushActionController;

class PlayerData {
 public:
  // The saved exit of a running interaction: given the character, the routine that releases it.
  using PlayerAction = std::function<engine::Routine(engine::GameObject*)>;

  std::string playerName = "Tamsel";
  float health = 0;
  engine::Vector2 CameraOffset{0.f, 0.f};
  PlayerActionState playerActionState = PlayerActionState::Free;
  bool isActionGrab = false;
  engine::Ref<engine::GameObject> virtualCamera;
  PlayerAction currentAction;
  engine::Ref<game::ToggleScripts> ToggleScripts;
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<engine::BodyIK> fullBodyBipedIK;
  engine::Ref<engine::CharacterInput> input;
  engine::Ref<engine::CharacterMotor> motor;
  engine::Ref<engine::SplineMover> splineMover;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<game::vPushActionController> vPushActionController;
  engine::Ref<CharacterCustomizationNew> PlayerCustomization;
  bool hasFreezeAbility = false;
  bool hasSmashAbility = false;

  // Starts the saved exit for `obj` on the hub; nothing without one.
  void ExecuteCurrentAction(engine::GameObject* obj);

  static void Bind(engine::ClassBinder<PlayerData>& b);
};

}  // namespace game
