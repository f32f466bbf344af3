#pragma once
// PullyRotatorController: a pulley or crank wheel that a character turns with the vertical axis
// of player 2's joystick. Each frame of its interaction it spins the wheel and moves or turns the
// linked object (optionally inside a clamp box), raises its frame event and loops the crank sound
// at full deflection. Set to `autoPullyRotator`, it plays a scripted turn once instead.
//
// The opening is the long-interaction protocol with the pulley's own pose and a 1 s set-up; the
// button releases the character that came in. The release is the pulley's own: it always clears
// player 2's record, and neither unparents the player nor touches its input locks.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Triggers/TriggerHandler.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

class SwapSoundPlateHandler;
class WheelCarHandler;

class PullyRotatorController : public TriggerHandler, public ITriggerable {
 public:
  static constexpr const char* ANIM_LADDER_PULLY = "LadderPully";
  static constexpr const char* ANIM_PULLY_END = "PullyEnd";
  static constexpr float kSetUpSeconds = 1.f;
  static constexpr float kAfterReleaseSeconds = 0.5f;

  engine::Ref<engine::GameObject> _indicatorObject;  // configured; nothing depends on it
  TriggerAction _inputAction = TriggerAction::None;
  PlayerPerformTriggerAction _playerSelection = PlayerPerformTriggerAction::None;
  engine::Ref<engine::Transform> pullyRotatingArea;
  float pullyRotationSpeed = 20.f;
  game::RotationDirection rotationDirection = game::RotationDirection::Back;
  bool autoPullyRotator = false;
  engine::Ref<engine::Animator> pullyAnim;
  float speed = 20.f;
  game::InputAction inputAction = game::InputAction::Movement;
  game::RotationDirection objectDirection = game::RotationDirection::Back;
  engine::Ref<engine::Transform> currentObject;
  engine::SceneEvent<> OnCustomAction;
  bool enableParticles = false;
  engine::Ref<engine::GameObject> ObjectParticles;
  bool useLimit = false;
  engine::Vector3 minLimit{0.f, 0.f, 0.f};
  engine::Vector3 maxLimit{0.f, 0.f, 0.f};
  engine::Ref<engine::Transform> playerTransformPosition;
  float positionWeight = 1.f, rotationWeight = 1.f, bendGoalWeight = 1.f;
  engine::Ref<engine::Transform> rightHandIK, rightElbowIK, leftHandIK, leftElbowIK;
  engine::Ref<engine::GameObject> virtualCameraObject;
  engine::Ref<WheelCarHandler> wheelCarHandler;
  engine::Ref<SwapSoundPlateHandler> swapSoundPlateHandler;
  float InputVertical = 0.f;
  engine::Ref<engine::CharacterInput> tpInput;
  float smoothedVertical = 0.f;
  bool isPullyControllerEnabled = false;
  engine::Ref<engine::GameObject> indicator;
  // The name the puzzles read the selection by.
  PlayerPerformTriggerAction& playerSelection = _playerSelection;

  LongInteraction interaction{*this, isPullyControllerEnabled, tpInput};

  PlayerPerformTriggerAction PlayerTriggerAction() override { return _playerSelection; }
  TriggerAction Action() override { return _inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine PullyControllerEnable(engine::Ref<engine::GameObject> player);
  // Ends a running interaction (for the character given); always zeroes the input and tells the
  // chairlift, then waits 0.5 s.
  engine::Routine PullyControllerDisable(engine::GameObject* player);

  void Update() override;

  void HandleAudio();
  // The scripted turn: a short cutscene, then the linked swap puzzle is asked to check itself.
  engine::Routine OnAutoRotation(engine::Ref<engine::GameObject> player);
  void PlayerControls(engine::GameObject* player, bool isEnable);
  void ResetPlayerAnimationAndIK(engine::GameObject* player);

  static void Bind(engine::ClassBinder<PullyRotatorController>& b);

 private:
  LongInteraction::Setup Grip() const;
  void MoveLinkedObject(float t);
};

}  // namespace game
