#pragma once
// Shows an on-screen control (joystick or touch button) in its neutral or pressed look: each frame
// the image takes the sprite and colour of the control's state. A look whose sprite is not set
// leaves the image alone. The looks are public so code can fade them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/OnScreenControl.h"
#include "engine/ui/ControlSprite.h"
#include "engine/ui/Image.h"

namespace engine {

class ControlSpriteAnimator : public Script {
 public:
  ControlSprite neutral;
  ControlSprite pressed;

  // The image drawn; the one on this object when not set.
  Image* image() const;
  void SetImage(Image* i) { image_.Reset(i); }
  // The control shown; the nearest one on this object or above when not set.
  OnScreenControl* control() const;
  void SetControl(OnScreenControl* c) { control_.Reset(c); }

  void LateUpdate() override;

  static void Bind(ClassBinder<ControlSpriteAnimator>& b);

 private:
  Ref<Image> image_;
  Ref<OnScreenControl> control_;
};

}  // namespace engine
