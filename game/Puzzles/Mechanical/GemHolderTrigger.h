#pragma once
// GemHolderTrigger: a pick place puts a gem in player 1's hands; a holder takes it from them. A
// plain holder then opens its two fences in a short shot and takes no second gem; in matching
// mode a holder knows its own gem, and a wrong one leaves it usable.
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class GemHolderTrigger : public PuzzleComponent {
 public:
  static constexpr float kPickSeconds = 0.5f;
  static constexpr float kShotSeconds = 2.5f;
  static constexpr float kAfterShotSeconds = 0.5f;
  static constexpr engine::Vector3 kInHands{0.f, -0.1f, -0.5f};
  static constexpr engine::Vector3 kOnHolder{0.f, 0.42f, 0.f};

  engine::Ref<engine::GameObject> cutSceneCamera;
  engine::Ref<engine::TweenClip> pressurePlateFence_1;
  engine::Ref<engine::TweenClip> pressurePlateFence_2;
  engine::Ref<engine::GameObject> gem;
  engine::Ref<engine::Transform> gemTargetPosition;
  bool isGemPickUp = false;
  bool hasPuzzle = false;
  engine::Ref<engine::GameObject> targetObject;
  engine::Ref<engine::Transform> rightHandIK;
  engine::Ref<engine::Transform> rightElbowIK;
  engine::Ref<engine::Transform> leftHandIK;
  engine::Ref<engine::Transform> leftElbowIK;
  engine::Ref<engine::GameObject> GemPartical;
  static bool gemInHand;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine PickGem(engine::Ref<engine::GameObject> player);
  engine::Routine DropGem(engine::Ref<engine::GameObject> player);

  static void Bind(engine::ClassBinder<GemHolderTrigger>& b);
  static void ResetStatics() { gemInHand = false; }
};

}  // namespace game
