#pragma once
// LadderPullyTrigger: the character turns a pulley wheel that drops a ladder, in a shot. In the
// first level's guided play it ends the tutorial step of the pulley and starts the one that asks
// for the switch to player 1; outside the tutorial it touches no step. It runs once.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class LadderPullyTrigger : public PuzzleComponent {
 public:
  engine::Ref<engine::GameObject> CameraRendererVirtualCamera;
  engine::Ref<engine::Transform> playerTransformPosition;
  bool isLadderInChild = false;
  float positionWeight = 1.f;
  float rotationWeight = 1.f;
  float bendGoalWeight = 1.f;
  engine::Ref<engine::Transform> rightHandIK;
  engine::Ref<engine::Transform> rightElbowIK;
  engine::Ref<engine::Transform> leftHandIK;
  engine::Ref<engine::Transform> leftElbowIK;
  engine::Ref<engine::Transform> lookObj;
  engine::Ref<engine::GameObject> _indicatorObject;
  engine::Ref<engine::BoxCollider> _boxCollider;
  engine::Ref<engine::Animator> _playerAnim;
  engine::Ref<engine::Animator> _pullyAnim;

  void Start() override;
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine LadderRoutine(engine::Ref<engine::GameObject> player);

  static void Bind(engine::ClassBinder<LadderPullyTrigger>& b);
};

}  // namespace game
