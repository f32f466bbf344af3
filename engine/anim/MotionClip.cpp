/*
 * Binds a clip's name and length to its data asset keys.
 */
#include "engine/anim/MotionClip.h"

namespace engine {

void MotionClip::Bind(ClassBinder<MotionClip>& b) {
  b.Field("name", &MotionClip::clipName_).Field("length", &MotionClip::length_);
}

}  // namespace engine
