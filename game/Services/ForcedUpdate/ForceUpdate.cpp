/*
 * Turns the remote update codes into an update type and, if needed, a blocking panel.
 * CheckForUpdate is the entry point: it reads the installed code, picks the type and opens the
 * panel, which stops game time. The buttons are connected only while the component is enabled, and
 * they lead to PlayGame, which resumes, or to UpdateGame, which opens the store page and leaves
 * the game paused.
 */
#include "game/Services/ForcedUpdate/ForceUpdate.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/AndroidBridge.h"
#include "game/Services/Review/StorePage.h"

namespace game {

using engine::Log;

void ForceUpdate::Bind(engine::ClassBinder<ForceUpdate>& b) {
  // The numbers repeat the values of ForceUpdateType and must change together with them.
  engine::EnumNames::Register<ForceUpdateType>({{"hard", 0}, {"soft", 1}, {"none", 2}});
  b.Field("UpdatePanel", &ForceUpdate::UpdatePanel)
      .Field("PlayBtn", &ForceUpdate::PlayBtn)
      .Field("updateBtn", &ForceUpdate::updateBtn)
      .Field("updateType", &ForceUpdate::updateType)
      .Method("PlayGame", &ForceUpdate::PlayGame)
      .Method("UpdateGame", &ForceUpdate::UpdateGame);
}

void ForceUpdate::OnEnable() {
  engine::Ref<ForceUpdate> self(this);
  if (PlayBtn) playHandle_ = PlayBtn->onClick.AddListener([self] {
    if (self) self->PlayGame();
  });
  if (updateBtn) updateHandle_ = updateBtn->onClick.AddListener([self] {
    if (self) self->UpdateGame();
  });
}

void ForceUpdate::OnDisable() {
  // Removes just the listener added in OnEnable, so listeners from elsewhere stay on the buttons.
  if (PlayBtn) PlayBtn->onClick.RemoveListener(playHandle_);
  if (updateBtn) updateBtn->onClick.RemoveListener(updateHandle_);
  playHandle_ = updateHandle_ = 0;
}

void ForceUpdate::CheckForUpdate(const std::optional<RemoteConfigData>& config) {
  // Without remote values nothing is decided and updateType keeps its earlier value.
  if (!config || !config->playstore_update_config) return;
  float current = GetBundleCode();
  float hard = config->playstore_update_config->hard_update_bundle_code;
  float soft = config->playstore_update_config->soft_update_bundle_code;
  Log::Info("Current Version: {}", current);
  Log::Info("Hard Update Code: {}", hard);
  Log::Info("Soft Update Code: {}", soft);
  // Must come before the comparisons: -1 is below any real code and would otherwise bring up the
  // hard update.
  if (current < 0) {
    Log::Warning("Version code unreadable: no update panel.");
    updateType = ForceUpdateType::none;
    return;
  }
  // Hard is tested first and wins when both apply. With hard 120 and soft 130, code 110 is hard,
  // 125 is soft, and 130 needs no update because an equal code is new enough.
  if (hard > current) {
    updateType = ForceUpdateType::hard;
    ShowUpdatePanel();
  } else if (soft > current) {
    updateType = ForceUpdateType::soft;
    ShowUpdatePanel();
  } else {
    updateType = ForceUpdateType::none;
  }
}

float ForceUpdate::GetBundleCode() {
  try {
    // Version codes above 2^24 round in this form; the remote codes are floats too.
    float code = static_cast<float>(engine::AndroidBridge::GetVersionCode());
    Log::Info("APK Version Code (float): {}", code);
    return code;
  } catch (const std::exception& e) {
    Log::Info(std::string("Error getting Android version code: ") + e.what());
    return -1;
  }
}

// Same order of tests as CheckForUpdate, but it only sets updateType and opens no panel. It
// expects a code that was really read, since -1 counts as older than any code from 0 up.
bool ForceUpdate::IsUpdateRequired(float current, float hard, float soft) {
  if (current < hard || current < soft) {
    updateType = current < hard ? ForceUpdateType::hard : ForceUpdateType::soft;
    return true;
  }
  updateType = ForceUpdateType::none;
  return false;
}

void ForceUpdate::ShowUpdatePanel() {
  if (UpdatePanel) UpdatePanel->SetActive(true);
  if (updateType == ForceUpdateType::hard) {
    if (PlayBtn) PlayBtn->gameObject()->SetActive(false);
    Log::Info("Hard Update: Please update the game to continue.");
  } else if (updateType == ForceUpdateType::soft) {
    Log::Info("Soft Update: You can continue without updating, but we recommend it.");
  }
  // A soft update pauses too; PlayGame is what sets the scale back to 1.
  engine::Time::SetTimeScale(0);
}

void ForceUpdate::PlayGame() {
  engine::Time::SetTimeScale(1);
  if (UpdatePanel) UpdatePanel->SetActive(false);
}

void ForceUpdate::UpdateGame() { StorePage::Open(); }

}  // namespace game
