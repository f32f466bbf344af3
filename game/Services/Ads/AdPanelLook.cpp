/*
 * Plays the open and close animations through one shared set of tweens, created on first use. Open
 * and FadeOut both begin by killing whatever still runs, so an opening and a closing never drive
 * the same panel image at once. Close is the switch-off of the dialog followed by FadeOut, and the
 * caller's completion travels with the closing tween.
 */
#include "game/Services/Ads/AdPanelLook.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

using engine::Ease;
using engine::Tween;

struct AdPanelLook::Tweens {
  std::vector<Tween> opening;
  Tween closing;
};

// False before the first Open or FadeOut, because the tween set does not exist until then.
bool AdPanelLook::isClosing() const { return tweens_ && tweens_->closing.isActive(); }

void AdPanelLook::KillAll() {
  if (!tweens_) tweens_ = std::make_shared<Tweens>();
  for (Tween& t : tweens_->opening) t.Kill();
  tweens_->opening.clear();
  tweens_->closing.Kill();
  tweens_->closing = Tween();
}

void AdPanelLook::Open(engine::GameObject* panel, engine::GameObject* bg) {
  KillAll();
  open_ = true;
  if (panel) {
    panel->SetActive(true);
    if (engine::Image* image = panel->GetComponent<engine::Image>()) {
      engine::Color c = image->color();
      // The start values are written before the tweens are made, so a reopening begins from fully
      // transparent even if a killed fade had left the alpha at, say, 0.4.
      c.w = 0;
      image->SetColor(c);
      tweens_->opening.push_back(
          Tween::ToAlpha([image] { return image->color(); }, [image](engine::Color v) { image->SetColor(v); },
                         kPanelAlpha, kOpenSeconds)
              .SetEase(Ease::Linear)
              .SetUnscaled()
              .SetTarget(image));
    }
  }
  if (bg) {
    bg->SetActive(true);
    if (engine::CanvasGroup* group = bg->GetComponent<engine::CanvasGroup>()) {
      group->SetAlpha(0);
      tweens_->opening.push_back(Tween::To<float>([group] { return group->alpha(); },
                                                  [group](float v) { group->SetAlpha(v); }, 1.f, kOpenSeconds)
                                     .SetEase(Ease::Linear)
                                     .SetUnscaled()
                                     .SetTarget(group));
    }
    bg->transform()->SetLocalScale(engine::Vector3(0));
    tweens_->opening.push_back(
        engine::TransformTweens::Scale(bg->transform(), 1.f, kOpenSeconds).SetEase(Ease::OutBack).SetUnscaled());
  }
}

void AdPanelLook::FadeOut(engine::GameObject* panel, float seconds, std::function<void()> done) {
  KillAll();
  // Cleared when the fade starts, not when it ends: during the fade isOpen() is already false
  // while isClosing() is true.
  open_ = false;
  // The closing tween holds a checked reference and tests it at every step, since the image may be
  // gone before the fade ends.
  engine::Ref<engine::Image> image(panel ? panel->GetComponent<engine::Image>() : nullptr);
  // Driven as a plain number so that a panel without an image still closes after `seconds`.
  float start = image ? image->color().w : 0.f;
  // Shared between the getter and setter, which outlive this call. It starts at the current alpha,
  // so closing a panel that had only reached 0.5 fades from 0.5 to 0 over the full `seconds`.
  auto alpha = std::make_shared<float>(start);
  tweens_->closing = Tween::To<float>([alpha] { return *alpha; },
                                      [alpha, image](float v) {
                                        *alpha = v;
                                        if (image) {
                                          engine::Color c = image->color();
                                          c.w = v;
                                          image->SetColor(c);
                                        }
                                      },
                                      0.f, seconds)
                         .SetEase(Ease::Linear)
                         .SetUnscaled()
                         .OnComplete(std::move(done));
}

void AdPanelLook::Close(engine::GameObject* panel, engine::GameObject* bg, float seconds, std::function<void()> done) {
  if (bg) bg->SetActive(false);
  FadeOut(panel, seconds, std::move(done));
}

}  // namespace game
