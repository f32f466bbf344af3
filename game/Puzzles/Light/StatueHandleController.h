#pragma once
// StatueHandleController: a monument handle. A player takes hold (the long interaction) and the
// joystick leans the handle and turns the statues it drives; each physics step judges whether each
// statue is within its tolerance of its target. The holder taken at entry is the one released,
// whether by the action button or by the monument's completion.
#include <vector>

#include "engine/character/CharacterInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/Tween.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class MonumentAlignHandler;

struct StatueRotatorData {
  engine::Ref<engine::GameObject> TargetObject;
  game::RotationDirection RotationDirection = game::RotationDirection::Forward;
  float RotationSpeed = 30.f;
  float TargetRotationValue = 0.f;
  float ThresholdRange = 10.f;
  bool HasReachedTarget = false;

  // The local Euler angle the entry turns and is judged on (Z for the directions that turn nothing).
  static float& AngleOf(engine::Vector3& euler, game::RotationDirection direction);
  static bool Turns(game::RotationDirection direction);
  // The angle brought into (-180, 180].
  static float Signed(float degrees);

  static void Bind(engine::ClassBinder<StatueRotatorData>& b);
};

class StatueHandleController : public PuzzleTriggerHandler {
 public:
  static constexpr const char* animationCraneStartPushAndPull = "CraneStartPushAndPull";
  static constexpr const char* animationStopPushAndPull = "StopPushAndPull";
  static constexpr float kLeanInput = 0.1f;
  static constexpr float kSmoothingPerSecond = 5.f;

  JoytickIndex joytickIndex = JoytickIndex::player1Joystick;
  game::PlayerJoystick PlayerJoystick = game::PlayerJoystick::Vertical;
  game::RotationDirection rotationDirection = game::RotationDirection::Forward;
  engine::Ref<engine::GameObject> statueObject;
  engine::Ref<engine::GameObject> virtualCameraObject;
  engine::Ref<engine::Transform> playerTargetPosition;
  float ikPositionWeight = 1.f, ikRotationWeight = 1.f, ikBendGoalWeight = 1.f;
  engine::Ref<engine::Transform> rightHandIKTarget, rightElbowIKTarget, leftHandIKTarget, leftElbowIKTarget;
  float maxRotationAngle = 30.f;
  float rotationDuration = 0.5f;
  engine::Quaternion originalRotation;
  engine::Tween statueRotationTween;
  engine::Ref<MonumentAlignHandler> monumentAlignHandler;
  std::vector<StatueRotatorData> rotatableObjects;
  engine::Ref<engine::CharacterInput> playerInputController;
  bool isPushingObjectEnabled = false;
  float smoothedVerticalInput = 0.f;

  void Start() override;
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void FixedUpdate() override;
  engine::Routine OnEnableStatueControl(engine::Ref<engine::GameObject> player);
  engine::Routine OnDisableStatueControl(engine::GameObject* player);
  // The character holding the handle now (none while idle).
  engine::GameObject* Holder() const { return interaction_.player(); }

  static void Bind(engine::ClassBinder<StatueHandleController>& b);

 private:
  void Lean(float input);
  void TurnStatues(float input);
  LongInteraction interaction_{*this, isPushingObjectEnabled, playerInputController};
};

}  // namespace game
