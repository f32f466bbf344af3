/*
 * Each frame this picks one of two looks from the control's pressed state and writes its sprite
 * and colour to the image. Image and control are looked up again on each update, so explicit
 * references can be set, replaced or lost at any time.
 */
#include "engine/ui/ControlSpriteAnimator.h"

#include "engine/input/OnScreenControl.h"
#include "engine/ui/Image.h"

namespace engine {

Image* ControlSpriteAnimator::image() const {
  // An empty reference falls through to the component on this object.
  if (Image* i = image_.Get()) return i;
  return GetComponent<Image>();
}

OnScreenControl* ControlSpriteAnimator::control() const {
  if (OnScreenControl* c = control_.Get()) return c;
  return GetComponentInParent<OnScreenControl>(true);
}

void ControlSpriteAnimator::LateUpdate() {
  Image* img = image();
  OnScreenControl* c = control();
  if (!img || !c) return;
  const ControlSprite& look = c->pressed() ? pressed : neutral;
  if (!look.isSet()) return;
  img->SetSprite(look.sprite);
  img->SetColor(look.color);
}

void ControlSpriteAnimator::Bind(ClassBinder<ControlSpriteAnimator>& b) {
  b.Field("neutral", &ControlSpriteAnimator::neutral);
  b.Field("pressed", &ControlSpriteAnimator::pressed);
  b.Field("image", &ControlSpriteAnimator::image_);
  b.Field("control", &ControlSpriteAnimator::control_);
}

}  // namespace engine
