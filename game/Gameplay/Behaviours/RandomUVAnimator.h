#pragma once
// The drift of a pit's water texture in a random direction, at an x and a y speed. The water
// visuals set the speeds; the renderer reads them.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class RandomUVAnimator : public engine::Behaviour {
 public:
  float xSpeed = 0.f;
  float ySpeed = 0.f;

  static void Bind(engine::ClassBinder<RandomUVAnimator>& b) {
    b.Field("xSpeed", &RandomUVAnimator::xSpeed).Field("ySpeed", &RandomUVAnimator::ySpeed);
  }
};

}  // namespace game
