#pragma once
// MirrorTriggerHandler: the handle that hands a mirror to a player. The hold locks the player's
// movement inputs (the controller stays on), walks it onto its stand, sets hand IK, enables the
// mirror and binds the action button to the release; the release undoes it in two short waits.
// The hold is registered on player 1's record, so a character switch returns to its release.
#include "engine/anim/BodyIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/UI/GameplayUIEnum.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"
#include "game/Puzzles/Light/MirrorController.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class MirrorTriggerHandler : public PuzzleComponent {
 public:
  engine::Ref<engine::Transform> leftHandIK, leftElbowIK, rightHandIK, rightElbowIK;
  engine::Ref<engine::Transform> playerTransformPosition;
  engine::Ref<MirrorController> mirrorHandler;
  engine::Vector2 _currentCameraOffset{0.f, 0.f};
  engine::Vector2 _previousCameraOffset{0.f, 0.f};
  int _mirrorIndex = 0;
  engine::Ref<engine::GameObject> VirtualCameraObject;
  JoytickIndex joytickIndex = JoytickIndex::player1Joystick;
  game::PlayerJoystick PlayerJoystick = game::PlayerJoystick::Horizontal;
  engine::Ref<engine::BodyIK> cachedIK;
  PlayerData* cachedPlayerData = nullptr;

  // Shared by every handle: the two waits of the hold and the release.
  static inline const engine::Wait wait0_1 = engine::WaitForSeconds(0.1f);
  static inline const engine::Wait wait0_6 = engine::WaitForSeconds(0.6f);
  static engine::Wait Wait(float seconds);

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine DoActionOnTriggerExit(engine::GameObject* player);

  static void Bind(engine::ClassBinder<MirrorTriggerHandler>& b);

 private:
  engine::Routine Hold(engine::Ref<engine::GameObject> player);
};

}  // namespace game
