/*
 * Drives the download pop-up: the progress panel and the failure panel replace each other, and a
 * widget that is not set is skipped. PackDownloadHandler calls the show, hide and progress methods
 * during a download; the retry button leads back into its DownloadPack with this object as the
 * display.
 */
#include "game/Services/Common/PAD/DownloadUIComponents.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/Services/Common/PAD/PackDownloadHandler.h"

namespace game {

void DownloadUIComponents::ShowDownloadPanel() {
  if (downloadPanel) downloadPanel->SetActive(true);
  if (downloadFailPanel) downloadFailPanel->SetActive(false);
}

void DownloadUIComponents::HideDownloadPanel() {
  if (downloadPanel) downloadPanel->SetActive(false);
}

// `reason` completes a sentence: "failed after 3 attempts" shows as "Download failed after 3
// attempts".
void DownloadUIComponents::ShowFailPanel(const std::string& reason) {
  if (downloadPanel) downloadPanel->SetActive(false);
  if (failStatusText) failStatusText->SetText("Download " + reason);
  if (downloadFailPanel) downloadFailPanel->SetActive(true);
}

// `progress` is a fraction from 0 to 1. With 52428800 of 104857600 bytes and 0.5 the text is
// "50.0MB / 100.0MB (50%)"; with no info or a total of 0 it is "Downloading: 50%".
void DownloadUIComponents::UpdateProgress(float progress, const engine::AssetPackState* packInfo) {
  if (downloadProgressText) {
    if (packInfo && packInfo->totalBytes != 0) {
      const std::string sizes = fmt::format("{0:.1f}MB / {1:.1f}MB", packInfo->bytesDownloaded / 1048576.0,
                                            packInfo->totalBytes / 1048576.0);
      downloadProgressText->SetText(fmt::format("{0} ({1:.0f}%)", sizes, progress * 100.f));
    } else {
      downloadProgressText->SetText(fmt::format("Downloading: {0:.0f}%", progress * 100.f));
    }
  }
  if (downloadProgressFiller) downloadProgressFiller->SetFillAmount(progress);
}

void DownloadUIComponents::SetupRetryButton(const std::string& packName,
                                            std::function<void(const std::string&)> onRetryCallback) {
  currentPackName = packName;
  if (!retryButton) return;
  // Without this, a second setup would leave the old listener in place and one click would start
  // two routines.
  retryButton->onClick.RemoveAllListeners();
  // The listener holds a plain `this`, so this object must live as long as the button can be
  // clicked.
  retryButton->onClick.AddListener([this, packName, onRetryCallback] {
    if (runner_) runner_->StartCoroutine(RetryRoutine(packName, onRetryCallback));
  });
}

engine::Routine DownloadUIComponents::RetryRoutine(std::string pack,
                                                   std::function<void(const std::string&)> onRetryCallback) {
  engine::Log::Info("[DownloadUIComponents] Retrying download for: " + pack);
  if (downloadFailPanel) downloadFailPanel->SetActive(false);
  co_await PackDownloadHandler::DownloadPack(pack, this);
  // Runs once DownloadPack returns, whether it completed, failed or was refused as busy.
  if (onRetryCallback) onRetryCallback(pack);
}

}  // namespace game
