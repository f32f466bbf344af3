#pragma once
// A sprite drawn by name (or held as a sprite asset, whose name it then draws), tinted by the colour, optionally filled only in part (gauges, cooldowns).
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }
  Sprite* spriteAsset() const { return spriteAsset_.Get(); }
  // Holds the asset and draws its name; none keeps the name.
  void SetSprite(Sprite* asset);
  // In [0, 1].
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }
  // Sizes the object's rectangle to the sprite's pixel size (SpriteLibrary). A sprite of unknown
  // size, or an object without a rectangle, keeps its size and is warned about.
  void SetNativeSize();

  static void Bind(ClassBinder<Image>& b);
  void OnFieldsLoaded() override;

 private:
  std::string sprite_;
  Ref<Sprite> spriteAsset_;
  float fillAmount_ = 1.f;
  bool preserveAspect_ = false;
};

}  // namespace engine
