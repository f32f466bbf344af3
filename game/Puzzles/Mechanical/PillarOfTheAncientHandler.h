#pragma once
// PillarOfTheAncientHandler: the row of pillar statues. Every use of a pillar trigger moves each
// statue on by one pose; "Hand Down" arms the statue's death collider for a second. A new pose
// ends the arm of the pose before it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Mechanical/StatueData.h"

namespace game {

class PillarOfTheAncientHandler : public engine::Script {
 public:
  static constexpr int kPoses = 3;
  static constexpr float kArmDelay = 0.1f;
  static constexpr float kArmSeconds = 1.f;

  std::vector<StatueData> Statues;

  void OnEnable() override;
  void PlayAllStatueAnimations();
  void PlayNextStatueAnimation(StatueData* statue);
  void PlayStatueAnimationByIndex(StatueData& statue, int index);

  static void Bind(engine::ClassBinder<PillarOfTheAncientHandler>& b);

 private:
  engine::Routine ArmDeathCollider(engine::Ref<engine::GameObject> collider, float duration);
};

}  // namespace game
