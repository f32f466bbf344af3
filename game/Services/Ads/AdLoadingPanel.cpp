/*
 * Pairs a saved time scale with the panel's fades: Show freezes time and opens the look, and Hide
 * lets the fade's end callback undo both.
 */
#include "game/Services/Ads/AdLoadingPanel.h"

#include "engine/core/Time.h"

namespace game {

void AdLoadingPanel::Bind(engine::ClassBinder<AdLoadingPanel>& b) {
  b.Base<UIBaseState>()
      .Field("panel", &AdLoadingPanel::panel)
      .Field("bg", &AdLoadingPanel::bg)
      .Method("Show", static_cast<void (AdLoadingPanel::*)()>(&AdLoadingPanel::Show))
      .Method("Hide", static_cast<void (AdLoadingPanel::*)()>(&AdLoadingPanel::Hide));
}

void AdLoadingPanel::Show() {
  // Only a closed panel takes the time scale: open or still fading, it already holds it at 0.
  if (!isActive_ && !look_.isClosing()) previousTimeScale = engine::Time::timeScale();
  isActive_ = true;
  UIBaseState::Show(false);
  look_.Open(panel, bg);
  engine::Time::SetTimeScale(0);
}

void AdLoadingPanel::Hide() {
  if (!isActive_) return;
  // Cleared before the fade, so a second Hide returns early and does not start another fade.
  isActive_ = false;
  // The callback runs after the fade, when the panel may be destroyed; the reference lets it check
  // first.
  engine::Ref<AdLoadingPanel> self(this);
  look_.Close(panel, bg, kCloseSeconds, [self] {
    if (!self) return;
    engine::Time::SetTimeScale(self->previousTimeScale);
    self->UIBaseState::Hide(false);
  });
}

}  // namespace game
