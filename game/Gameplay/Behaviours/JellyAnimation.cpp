/*
 * Plays the pop as two scale tweens in sequence, the second starting when the first ends.
 */
#include "game/Gameplay/Behaviours/JellyAnimation.h"

#include "engine/tween/TransformTweens.h"

namespace game {

void JellyAnimation::OnEnable() { AnimateJelly(); }

void JellyAnimation::AnimateJelly() {
  engine::Transform* t = transform();
  // Read before the tweens change it, so the second leg has the value to return to.
  const engine::Vector3 scale = t->localScale();
  engine::Sequence::Create()
      .Append(engine::TransformTweens::Scale(t, scale * kPopScale, kLegSeconds).SetEase(engine::Ease::OutBounce))
      .Append(engine::TransformTweens::Scale(t, scale, kLegSeconds).SetEase(engine::Ease::InBounce));
}

}  // namespace game
