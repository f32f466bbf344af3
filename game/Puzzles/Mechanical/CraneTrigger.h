#pragma once
// CraneTrigger: the crane seat. Both joystick axes at once: the vertical one turns the middle part,
// the horizontal one the arm and the hook handle, each clamped. The seat binds the action button to
// its own release for the character who sat down; the crane keeps its angles between rides.
#include "engine/anim/Animator.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class CraneTrigger : public PuzzleTriggerHandler {
 public:
  static constexpr float kSeatSeconds = 1.f;
  static constexpr float kSettleSeconds = 0.5f;

  engine::Ref<engine::GameObject> IndicatorObject;
  float craneRotationSpeed = 20.f;
  float craneArmSpeed = 20.f;
  float minAngleOfCraneArm = -45.f, maxAngleOfCraneArm = 45.f;
  float minAngleOfCraneHandle = -45.f, maxAngleOfCraneHandle = 45.f;
  float minAngleOfCraneMid = -45.f, maxAngleOfCraneMid = 45.f;
  float currentYRotationOfCraneMid = 0.f;
  engine::Ref<engine::Transform> playerTransformPosition;
  float positionWeight = 1.f, rotationWeight = 1.f, bendGoalWeight = 1.f;
  engine::Ref<engine::Transform> craneMidArea, craneArm, craneHandle;
  engine::Ref<engine::Transform> rightHandIK, rightElbowIK, leftHandIK, leftElbowIK;
  float inputVertical = 0.f, inputHorizontal = 0.f;
  engine::Ref<engine::Animator> _playerAnim;
  bool _isCraneControllerEnable = false;
  float currentXRotationOfCraneArm = 0.f, currentXRotationOfCraneHandle = 0.f;
  engine::Ref<engine::CharacterInput> tpInput;
  float iVertical = 0.f, iHorizontal = 0.f;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void Update() override;
  engine::Routine CraneTrigeer(engine::Ref<engine::GameObject> player);
  engine::Routine CraneControllerDisable(engine::GameObject* player);

  static void Bind(engine::ClassBinder<CraneTrigger>& b);
};

}  // namespace game
