#include "game/Services/Ads/AdLoadingPanel.h"

#include "engine/core/Time.h"

namespace game {

void AdLoadingPanel::Bind(engine::ClassBinder<AdLoadingPanel>& b) {
  b.Field("panel", &AdLoadingPanel::panel).Field("bg", &AdLoadingPanel::bg).Method("Show", &AdLoadingPanel::Show).Method(
      "Hide", &AdLoadingPanel::Hide);
}

void AdLoadingPanel::Show() {
  // Only a closed panel takes the time scale: open or still fading, it already holds it at 0.
  if (!isActive_ && !look_.isClosing()) previousTimeScale = engine::Time::timeScale();
  isActive_ = true;
  gameObject()->SetActive(true);
  look_.Open(panel, bg);
  engine::Time::SetTimeScale(0);
}

void AdLoadingPanel::Hide() {
  if (!isActive_) return;
  isActive_ = false;
  engine::Ref<AdLoadingPanel> self(this);
  look_.Close(panel, bg, gameObject(), kCloseSeconds, [self] {
    if (self) engine::Time::SetTimeScale(self->previousTimeScale);
  });
}

}  // namespace game
