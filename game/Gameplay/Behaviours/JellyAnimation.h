#pragma once
// JellyAnimation: a bouncing pop each time its object is switched on: out to 2.1 times its scale
// and back, half a second each way.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/Sequence.h"

namespace game {

class JellyAnimation : public engine::Script {
 public:
  static constexpr float kPopScale = 2.1f;
  static constexpr float kLegSeconds = 0.5f;

  void OnEnable() override;
  void AnimateJelly();

  static void Bind(engine::ClassBinder<JellyAnimation>& b) { b.Method("AnimateJelly", &JellyAnimation::AnimateJelly); }
};

}  // namespace game
