#pragma once
// SignMatchSpriteTriggerDetector: a fixed detector of the sign sprite finale. When the sprite of
// its own kind enters, it ends the handle holds, fades the sprites out, shows the completed
// object, opens the doors and switches on the level's exit. It keeps no state: every matching
// entry runs the finale again.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Puzzles/Light/SignMatchSpriteTriggerIdentifier.h"

namespace game {

class SignMatchTrigger;
class TowerLightController;

class SignMatchSpriteTriggerDetector : public engine::Script {
 public:
  TriggerType triggerType = TriggerType::Moon;
  engine::Ref<SignMatchTrigger> signMatchTrigger;
  std::vector<engine::Ref<TowerLightController>> towerLightControllers;
  std::vector<engine::Ref<engine::SpriteRenderer>> spritesPuzzle;
  engine::Color spriteColorAfterCompletionPuzzle{1, 1, 1, 1};

  void OnTriggerEnter(engine::Collider* other) override;
  engine::Routine DoActionOnPuzzleComplete(float waitBeforeHideHandles, float waitBeforePuzzleObject,
                                           float waitBeforeDoorAnimations, float waitBeforePuzzleCompletion);

  static void Bind(engine::ClassBinder<SignMatchSpriteTriggerDetector>& b);
};

}  // namespace game
