/*
 * Builds a tween that reads a gauge's fill through one callback and writes it through another.
 * Both capture their own reference and test it on each call, because the image can go while the
 * tween runs.
 */
#include "game/Gameplay/UI/GaugeTween.h"

#include "engine/tween/Easing.h"

namespace game {

engine::Tween GaugeTween::Fill(const engine::Ref<engine::Image>& image, float to, float seconds, bool eased) {
  if (!image) return engine::Tween();
  engine::Ref<engine::Image> img = image;
  engine::Tween tween = engine::Tween::To<float>([img] { return img ? img->fillAmount() : 0.f; },
                                                 [img](float v) {
                                                   if (img) img->SetFillAmount(v);
                                                 },
                                                 to, seconds)
                            .SetTarget(img.Get());
  // An eased tween keeps the ease it was created with.
  if (!eased) tween.SetEase(engine::Ease::Linear);
  return tween;
}

}  // namespace game
