/*
 * Drives one image's alpha from coroutines and, separately, fills a popup's text from a word id
 * when it is enabled. Both fades end in the same clearing ramp. isFading goes up when a fade
 * starts and down only after that ramp, which is how StartFade refuses an overlap.
 */
#include "game/Gameplay/UI/ImageFader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void ImageFader::StartFade(float duration, ImageFadeEffect effect) {
  fadeDuration = duration;
  if (!isFading) StartCoroutine(effect == ImageFadeEffect::FadeIn ? FadeIn() : FadeOut());
  engine::Log::Info("{0}, Duration: {1}", effect == ImageFadeEffect::FadeIn ? "FadeIn" : "FadeOut", duration);
}

void ImageFader::SetAlpha(float alpha) {
  engine::Image* img = imageToFade.Get();
  if (!img) return;
  engine::Color c = img->color();
  c.a = alpha;
  img->SetColor(c);
}

engine::Routine ImageFader::Clear() {
  float t = 0.f;
  // A duration of zero or less skips the loop, so the division never meets a zero. With 2 s, the
  // alpha at t = 0.5 is 0.75.
  while (t < fadeDuration) {
    SetAlpha(1.f - std::clamp(t / fadeDuration, 0.f, 1.f));
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

engine::Routine ImageFader::FadeIn() {
  isFading = true;
  float t = 0.f;
  while (t < fadeDuration) {
    SetAlpha(std::clamp(t / fadeDuration, 0.f, 1.f));
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // The hold is a fixed second, so a 2 s fade takes about 2 + 1 + 2 = 5 s.
  co_await engine::WaitForSeconds(1.f);
  co_await Clear();
  isFading = false;
}

engine::Routine ImageFader::FadeOut() {
  isFading = true;
  SetAlpha(1.f);
  // Here the duration counts twice, as hold and as ramp: 2 s gives about 4 s in all.
  co_await engine::WaitForSeconds(fadeDuration);
  co_await Clear();
  isFading = false;
}

void ImageFader::Bind(engine::ClassBinder<ImageFader>& b) {
  b.Field("imageToFade", &ImageFader::imageToFade)
      .Field("fadeDuration", &ImageFader::fadeDuration)
      .Field("isFading", &ImageFader::isFading)
      .Method("FadeIn", &ImageFader::FadeIn)
      .Method("FadeOut", &ImageFader::FadeOut);
}

void PopupPanel::OnEnable() {
  if (engine::Text* t = _descriptionText.Get()) t->SetText(engine::Localization::GetText(DescriptionWordId));
}

void PopupPanel::Bind(engine::ClassBinder<PopupPanel>& b) {
  b.Field("_descriptionText", &PopupPanel::_descriptionText).Field("DescriptionWordId", &PopupPanel::DescriptionWordId,
                                                                       {.names = engine::ContentName::Word});
}

}  // namespace game
