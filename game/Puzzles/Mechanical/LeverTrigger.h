#pragma once
// LeverTrigger: a lever of the monster level, pulled once in a short shot that lights a mirror.
// The fourth lit mirror of a play plays the level's ending timeline before control returns.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class LeverTrigger : public PuzzleComponent {
 public:
  static constexpr int kMirrorsToLight = 4;

  engine::Ref<engine::GameObject> leverVirtualCamera;
  engine::Ref<engine::Transform> playerTransformPoint;
  engine::Ref<engine::TweenClip> handleBar;
  engine::Ref<engine::GameObject> virtualCameraOfMirror;
  engine::Ref<engine::TweenClip> mirrorEnable;
  float positionWeight = 1.f, rotationWeight = 1.f, bendGoalWeight = 1.f;
  engine::Ref<engine::Transform> rightHandIK, rightElbowIK, leftHandIK, leftElbowIK;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;

  static void Bind(engine::ClassBinder<LeverTrigger>& b);

 private:
  engine::Routine LeverPerformAction(engine::Ref<engine::GameObject> player);
};

}  // namespace game
