/*
 * Wires two buttons to callbacks that the opener passes to Show. Awake must have run for a press
 * to do anything, and each Show replaces both callbacks.
 */
#include "game/Services/ForcedUpdate/CheckForUpdate.h"

#include "engine/core/Log.h"

namespace game {

void CheckForUpdate::Bind(engine::ClassBinder<CheckForUpdate>& b) {
  b.Field("updatePanel", &CheckForUpdate::updatePanel)
      .Field("PlayBtn", &CheckForUpdate::PlayBtn)
      .Field("updateBtn", &CheckForUpdate::updateBtn);
}

void CheckForUpdate::Close() {
  if (updatePanel) updatePanel->SetActive(false);
}

void CheckForUpdate::Awake() {
  Close();
  if (updateBtn) updateBtn->onClick.RemoveAllListeners();
  if (PlayBtn) PlayBtn->onClick.RemoveAllListeners();
  engine::Ref<CheckForUpdate> self(this);
  if (updateBtn) updateBtn->onClick.AddListener([self] {
    if (!self) return;
    // Closing first lets the callback call Show again without the new prompt being hidden.
    self->Close();
    engine::Log::Info("✅ User accepted catalog update.");
    if (self->onUpdateAccepted) self->onUpdateAccepted();
  });
  if (PlayBtn) PlayBtn->onClick.AddListener([self] {
    if (!self) return;
    self->Close();
    engine::Log::Info("⏩ User skipped catalog update.");
    if (self->onUpdateSkipped) self->onUpdateSkipped();
  });
}

void CheckForUpdate::Show(Action onAccept, Action onSkip) {
  // An empty callback is allowed: its button then just closes the panel.
  onUpdateAccepted = std::move(onAccept);
  onUpdateSkipped = std::move(onSkip);
  if (updatePanel) updatePanel->SetActive(true);
}

}  // namespace game
