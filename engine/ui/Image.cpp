#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.f, 1.f); }

void Image::SetSprite(Sprite* asset) {
  spriteAsset_.Reset(asset);
  if (asset) sprite_ = asset->name();
}

void Image::OnFieldsLoaded() {
  SetFillAmount(fillAmount_);
  if (spriteAsset_) sprite_ = spriteAsset_->name();
}

void Image::Bind(ClassBinder<Image>& b) {
  b.Base<Graphic>();
  b.Field("sprite", &Image::sprite_);
  b.Field("spriteAsset", &Image::spriteAsset_);
  b.Field("fillAmount", &Image::fillAmount_);
  b.Field("preserveAspect", &Image::preserveAspect_);
}

}  // namespace engine
