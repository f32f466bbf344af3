/*
 * Writes one shared alpha to three lists of graphics and flips a flag that remembers which value
 * comes next.
 */
#include "game/Gameplay/UI/ImageAlphaToggler.h"

#include "game/Gameplay/UI/UiLook.h"

namespace game {

void ImageAlphaToggler::ToggleAlpha() {
  // The flag describes the state before the press: false writes 0 and becomes true, so the next
  // press writes 1.
  const float alpha = isTransparent ? 1.f : 0.f;
  for (auto& g : images) UiLook::SetAlpha(g.Get(), alpha);
  for (auto& g : legacyTexts) UiLook::SetAlpha(g.Get(), alpha);
  for (auto& g : tmpTexts) UiLook::SetAlpha(g.Get(), alpha);
  isTransparent = !isTransparent;
}

void ImageAlphaToggler::Bind(engine::ClassBinder<ImageAlphaToggler>& b) {
  b.Field("images", &ImageAlphaToggler::images)
      .Field("legacyTexts", &ImageAlphaToggler::legacyTexts)
      .Field("tmpTexts", &ImageAlphaToggler::tmpTexts)
      .Field("isTransparent", &ImageAlphaToggler::isTransparent)
      .Method("ToggleAlpha", &ImageAlphaToggler::ToggleAlpha);
}

}  // namespace game
