#pragma once
// TowerLightController: a turning handle of a light tower (and the sign puzzle's rods). A player
// takes hold (the long interaction) and the joystick's vertical axis turns the tower head; the
// action button, the door and the sign sprites release the holder.
#include "engine/anim/Animator.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class TowerLightController : public PuzzleTriggerHandler {
 public:
  float LightTowerRotationSpeed = 20.f;
  engine::Ref<engine::GameObject> LightTowerCamera;
  engine::Ref<engine::Transform> playerTransformPosition;
  float positionWeight = 1.f, rotationWeight = 1.f, bendGoalWeight = 1.f;
  engine::Ref<engine::Transform> craneMidArea;
  engine::Ref<engine::Transform> rightHandIK, rightElbowIK, leftHandIK, leftElbowIK;
  engine::Ref<engine::GameObject> indicator;
  float inputVertical = 0.f;
  bool isSignMatchPuzzle = false;
  engine::Ref<engine::Animator> _playerAnim;
  bool _isTowerLightControllerEnable = false;
  engine::Ref<engine::CharacterInput> tpInput;
  float iVertical = 0.f;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void Update() override;
  engine::Routine TowerLightControllerDisable(engine::GameObject* player);

  static void Bind(engine::ClassBinder<TowerLightController>& b);

 private:
  engine::Routine Hold(engine::Ref<engine::GameObject> player);
  LongInteraction interaction_{*this, _isTowerLightControllerEnable, tpInput};
};

}  // namespace game
