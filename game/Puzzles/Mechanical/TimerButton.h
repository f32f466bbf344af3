#pragma once
// TimerButton: the roll panel of the attack shot. A filler shrinks over the time limit; a press
// in time rolls the player's copy to its rolling point (into the statue), no press shows the
// monster's roar, the player's death, and fails the level 3 s later.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

class TimerButton : public engine::Script {
 public:
  static constexpr float kFailDelaySeconds = 3.f;
  static constexpr float kTimeOutScale = 0.75f;
  static constexpr float kLookSeconds = 0.3f;

  engine::Ref<engine::Animator> playerAnim;
  engine::Ref<engine::Transform> playerRollingPoint;
  engine::Ref<engine::Image> timerFillerImage;
  engine::Ref<engine::Image> midAreaImage;
  engine::Vector3 sizeOfTimer{0.f};
  float timeLimit = 5.f;
  bool buttonPressed = false;
  engine::Tween tween;

  void OnEnable() override;
  void OnDisable() override;
  void PerformActionWithinTime();
  void PerformActionAfterTime();
  void FailedPanelEnable();

  static void Bind(engine::ClassBinder<TimerButton>& b);

 private:
  engine::Routine Timer();
};

}  // namespace game
