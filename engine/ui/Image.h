#pragma once
// A sprite drawn by name, tinted by the colour, optionally filled only in part (gauges, cooldowns).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }
  // In [0, 1].
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }
  // Sizes the object's rectangle to the sprite's pixel size (SpriteLibrary). A sprite of unknown
  // size, or an object without a rectangle, keeps its size and is warned about.
  void SetNativeSize();

  static void Bind(ClassBinder<Image>& b);
  void OnFieldsLoaded() override { SetFillAmount(fillAmount_); }

 private:
  std::string sprite_;
  float fillAmount_ = 1.f;
  bool preserveAspect_ = false;
};

}  // namespace engine
