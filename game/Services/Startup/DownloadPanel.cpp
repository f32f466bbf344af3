/*
 * Runs one asset download behind a popup and reports the player's choice through two callbacks.
 * Spawn fills a copy of the template, and Start launches the coroutine that queries the pack,
 * downloads if needed and switches the buttons. The coroutine, Retry and OnDestroy share
 * downloadAsyncTask, which ReleaseDownload gives back. Continue and Cancel both end by destroying
 * the popup.
 */
#include "game/Services/Startup/DownloadPanel.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/AssetPacks.h"
#include "engine/device/RemoteContent.h"
#include "engine/scene/SceneFile.h"

namespace game {

void DownloadPanel::Bind(engine::ClassBinder<DownloadPanel>& b) {
  b.Field("assetLabel", &DownloadPanel::assetLabel)
      .Field("packName", &DownloadPanel::packName)
      .Field("percentDownload", &DownloadPanel::percentDownload)
      .Field("continueBtn", &DownloadPanel::continueBtn)
      .Field("retryBtn", &DownloadPanel::retryBtn)
      .Method("OnClickContinue", &DownloadPanel::OnClickContinue)
      .Method("OnClickCancel", &DownloadPanel::OnClickCancel)
      .Method("OnClickRetry", &DownloadPanel::OnClickRetry);
}

// Const because the template itself is left unchanged. Start reads both names through its
// coroutine, so this relies on Start running after Spawn returns and not inside SetActive. Returns
// null when no copy could be made.
DownloadPanel* DownloadPanel::Spawn(const std::string& label, const std::string& packname, Action onContinue,
                                    Action onCancel) const {
  DownloadPanel* copy = engine::Instantiate(this);
  if (!copy) return nullptr;
  copy->gameObject()->SetActive(true);
  copy->assetLabel = label;
  copy->callback = std::move(onContinue);
  copy->cancelCallback = std::move(onCancel);
  copy->packName = packname;
  return copy;
}

void DownloadPanel::Start() {
  if (retryBtn) retryBtn->SetActive(false);
  StartCoroutine(CheckAndDownload());
}

void DownloadPanel::OnDestroy() { ReleaseDownload(); }

// Can be called repeatedly: the reset leaves the pointer null, so a second call releases nothing.
void DownloadPanel::ReleaseDownload() {
  if (downloadAsyncTask && downloadAsyncTask->IsValid()) engine::RemoteContent::Release(downloadAsyncTask);
  downloadAsyncTask.reset();
}

engine::Routine DownloadPanel::CheckAndDownload() {
  auto state = engine::AssetPacks::GetPackStates({packName});
  auto answered = [state] { return state->isDone(); };
  co_await engine::WaitUntil(answered);
  // An empty answer counts as not installed and leads to the download. A completed pack skips it
  // and offers Continue at once.
  if (!state->result().empty() && state->result().front().status == engine::AssetPackStatus::Completed) {
    if (continueBtn) continueBtn->SetActive(true);
    co_return;
  }
  if (continueBtn) continueBtn->SetActive(false);
  if (percentDownload) percentDownload->SetText("0%");
  ReleaseDownload();
  downloadAsyncTask = engine::RemoteContent::DownloadDependencies(assetLabel);
  for (;;) {
    // The local copy shares ownership, so the operation object stays alive through this pass even
    // when the member is reset.
    auto task = downloadAsyncTask;
    if (task->isDone()) {
      if (task->succeeded()) {
        if (percentDownload) percentDownload->SetText("100%");
        if (continueBtn) continueBtn->SetActive(true);
      } else {
        // A failed download is no reason to go on: say so and offer the download again.
        engine::Log::Warning("[SceneLoader] Download of '{0}' failed: {1}", assetLabel, task->error());
        if (percentDownload) percentDownload->SetText("Download failed: " + task->error());
        if (retryBtn) retryBtn->SetActive(true);
      }
      ReleaseDownload();
      co_return;
    }
    // Truncated, not rounded, so 0.999 shows 99% and 100% is not shown before progress reaches 1.
    if (percentDownload)
      percentDownload->SetText(fmt::format("{0}%", static_cast<int>(std::trunc(task->progress() * 100.f))));
    co_await engine::NextFrame();
  }
}

void DownloadPanel::OnClickContinue() {
  if (callback) callback();
  engine::Object::Destroy(gameObject());
}

void DownloadPanel::OnClickCancel() {
  if (cancelCallback) cancelCallback();
  engine::Object::Destroy(gameObject());
}

void DownloadPanel::OnClickRetry() {
  if (retryBtn) retryBtn->SetActive(false);
  // The old coroutine must end before a new one starts, or two loops would poll and release the
  // same member.
  StopAllCoroutines();
  StartCoroutine(CheckAndDownload());
}

}  // namespace game
