/*
 * Keeps the drawn sprite name in step with the held asset and the fill amount within its range,
 * both from code and after loading.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

void Image::SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.f, 1.f); }

// Needs both a rectangle and a known sprite size; otherwise nothing changes.
void Image::SetNativeSize() {
  auto* rect = GetComponent<RectTransform>();
  std::optional<Vector2> size = SpriteLibrary::SizeOf(sprite_);
  if (!rect || !size) {
    Log::Warning("Image '{}': no native size for sprite '{}'{}", name(), sprite_, rect ? "" : " (no rectangle)");
    return;
  }
  rect->SetSizeDelta(*size);
}

void Image::SetSprite(Sprite* asset) {
  spriteAsset_.Reset(asset);
  if (asset) sprite_ = asset->name();
}

// Loaded fields bypass the setters, so the clamp is applied here (1.3 becomes 1) and a held
// asset's name replaces the loaded one.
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
