/*
 * Runs one download at a time as a coroutine and reports its end through events and the caller's
 * two callbacks. After the content system is ready, asset-reference downloads are polled frame by
 * frame in DownloadRoutine, while store packs are driven by reports to OnPackReport, with Update
 * watching for stalls in between. Both paths finish in Complete or Fail, which settle the state
 * before anyone is told. Work left over from an older attempt is recognised by its attempt number
 * and dropped. The pack name, asset reference and callbacks stay stored after an end, which is
 * what lets Retry run again without arguments.
 */
#include "game/Services/Common/PAD/PackDownloadManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/RemoteContent.h"

namespace game {

using engine::AssetPackStatus;
using engine::Log;

engine::Ref<PackDownloadManager> PackDownloadManager::Instance;

void PackDownloadManager::Bind(engine::ClassBinder<PackDownloadManager>& b) {
  b.Field("downloadMode", &PackDownloadManager::downloadMode)
      .Field("stuckTimeout", &PackDownloadManager::stuckTimeout)
      .Field("internetCheck", &PackDownloadManager::internetCheck)
      .Field("downloadPanel", &PackDownloadManager::downloadPanel)
      .Field("downloadPopUp", &PackDownloadManager::downloadPopUp)
      .Field("downloadFailPopUp", &PackDownloadManager::downloadFailPopUp)
      .Field("downloadDescriptionText", &PackDownloadManager::downloadDescriptionText)
      .Field("downloadPercentageText", &PackDownloadManager::downloadPercentageText)
      .Field("downloadSizeText", &PackDownloadManager::downloadSizeText)
      .Field("downloadFailText", &PackDownloadManager::downloadFailText)
      .Field("downloadFill", &PackDownloadManager::downloadFill)
      .Field("retryButton", &PackDownloadManager::retryButton)
      .Method("Retry", &PackDownloadManager::Retry)
      .Method("CancelDownload", &PackDownloadManager::CancelDownload);
}

// The first instance wins: a later one destroys its own game object and returns before it touches
// Instance or the retry button.
void PackDownloadManager::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  if (retryButton) {
    // Clears the button first, so a press leads to one Retry call only.
    retryButton->onClick.RemoveAllListeners();
    engine::Ref<PackDownloadManager> self(this);
    retryButton->onClick.AddListener([self] {
      if (self) self->Retry();
    });
  }
  HideDownloadUI();
}

// A start ignored here calls neither of the callbacks it was given, so the caller hears nothing
// about it.
void PackDownloadManager::StartDownload(const std::string& packName, Success onSuccess, Failure onFail,
                                        const engine::ContentReference& assetReference) {
  if (isDownloading) return;
  Log::Info("[PackDownloadManager] Download started: {0} ({1})", packName, assetReference.key);
  currentPackName = packName;
  successCallback = std::move(onSuccess);
  failCallback = std::move(onFail);
  AssetReferenceTemp = assetReference;
  StartCoroutine(DownloadRoutine());
}

void PackDownloadManager::Retry() {
  // An empty name means no download has been started yet, so there is nothing to repeat.
  if (currentPackName.empty()) return;
  // A running download ends on its own with its callback; a restart now would be lost.
  if (isDownloading) return;
  CancelCurrent();
  StartCoroutine(DownloadRoutine());
}

void PackDownloadManager::CancelDownload() {
  if (!isDownloading) return;
  // Set before Fail so that CancelCurrent does not ask the store to cancel a second time, and so
  // that OnPackReport drops reports that the cancel itself brings.
  isCancelled = true;
  if (downloadMode == DownloadMode::RawPAD) engine::AssetPacks::CancelDownload({currentPackName});
  Fail("Download cancelled by user");
}

engine::Routine PackDownloadManager::DownloadRoutine() {
  if (isDownloading) co_return;
  // The number names this attempt for the checks after each wait and for the report callback
  // below.
  const int attempt = ++attempt_;
  lastProgress = 0;
  reportedProgress_ = 0;
  isDownloading = true;
  isCancelled = false;
  // Cleared for each attempt, so a stall is counted from this attempt's first progress value and
  // not from the last one's.
  stuckDetectionInitialized = false;
  lastProgressUpdateTime = engine::Time::realtimeSinceStartup();
  ShowDownloadUI();

  auto init = engine::RemoteContent::Initialize();
  auto initDone = [init] { return init->isDone(); };
  co_await engine::WaitUntil(initDone);
  // Both tests are needed after a wait. If attempt 1 is cancelled here and retried, attempt_ is 2
  // and isCancelled is false again, so only the number stops the first routine.
  if (attempt != attempt_ || isCancelled) co_return;

  if (downloadMode == DownloadMode::RawPAD) {
    // Reports can arrive after the component is gone or a newer attempt has begun; the reference
    // and the number filter out both.
    engine::Ref<PackDownloadManager> self(this);
    engine::AssetPacks::DownloadPacks({currentPackName}, [self, attempt](const engine::AssetPackState& info) {
      if (self && self->attempt_ == attempt) self->OnPackReport(info);
    });
    co_return;  // reports drive it; Update watches for a stall between them
  }

  if (!AssetReferenceTemp.RuntimeKeyIsValid()) {
    Fail("AssetReference is null. Please provide a valid reference.");
    co_return;
  }
  auto size = engine::RemoteContent::GetDownloadSize(AssetReferenceTemp.key);
  auto sizeDone = [size] { return size->isDone(); };
  co_await engine::WaitUntil(sizeDone);
  if (attempt != attempt_ || isCancelled) {
    // The size query is released on every way out of this stage, also when the attempt it belonged
    // to is over.
    engine::RemoteContent::Release(size);
    co_return;
  }
  if (!size->succeeded()) {
    engine::RemoteContent::Release(size);
    Fail("Failed to check download size.");
    co_return;
  }
  const long long total = size->result();
  engine::RemoteContent::Release(size);
  // Zero bytes to fetch counts as success, so the caller gets its success callback without a
  // download.
  if (total == 0) {
    Log::Info("Already downloaded, nothing to do.");
    Complete();
    co_return;
  }
  handle_ = engine::RemoteContent::DownloadDependencies(AssetReferenceTemp.key);
  if (!handle_ || !handle_->IsValid()) {
    handle_.reset();
    Fail("The content system returned an invalid operation handle.");
    co_return;
  }
  Log::Info("Download started...");
  for (;;) {
    // The local copy keeps the operation alive for this pass, even if a progress listener cancels
    // and handle_ is emptied.
    auto h = handle_;
    if (!h || attempt != attempt_) co_return;  // cancelled: the handle went with it
    if (h->isDone()) {
      // Result and error text are read before ReleaseHandle, because Complete and Fail run only
      // after the operation has been given back.
      const bool ok = h->succeeded();
      const std::string error = h->error().empty() ? "Unknown error" : h->error();
      ReleaseHandle();
      if (ok) Complete();
      else Fail(error);
      co_return;
    }
    const float progress = h->progress();
    RefreshUI(progress, 0, total);
    if (downloadDescriptionText) downloadDescriptionText->SetText("Downloading...");
    if (IsStuck(progress)) {
      Fail("Download stuck");
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void PackDownloadManager::OnPackReport(const engine::AssetPackState& info) {
  if (isCancelled) return;
  // Bytes give the progress when the total is known: 30 of 120 gives 0.25. The cast to double
  // prevents an integer division, which would give 0 until the end. With a total of 0 the store's
  // own fraction is used instead.
  const float progress = info.totalBytes != 0
                             ? static_cast<float>(static_cast<double>(info.bytesDownloaded) / info.totalBytes)
                             : info.transferProgress;
  reportedProgress_ = progress;
  RefreshUI(progress, info.bytesDownloaded, info.totalBytes);
  if (IsStuck(progress)) {
    Fail("Download stuck");
    return;
  }
  // The three end states settle the download first and raise OnStatusChanged after it, so its
  // listeners run later than the caller's callback. Statuses without a case only refresh the
  // progress.
  switch (info.status) {
    case AssetPackStatus::Transferring: OnStatusChanged.Raise(info.status, info); break;
    case AssetPackStatus::Completed:
      Complete();
      OnStatusChanged.Raise(info.status, info);
      break;
    case AssetPackStatus::Failed:
      Fail("failed: " + engine::NameOf(info.status));
      OnStatusChanged.Raise(info.status, info);
      break;
    case AssetPackStatus::Canceled:
      Fail(engine::NameOf(info.status));
      OnStatusChanged.Raise(info.status, info);
      break;
    case AssetPackStatus::WaitingForWifi: {
      engine::Ref<PackDownloadManager> self(this);
      engine::AssetPacks::ShowCellularDataConfirmation([self](bool allowed) {
        if (self) self->MobileDataAnswer(allowed);
      });
      // The attempt ends while the question is open. This clears isDownloading, without which the
      // Retry after a later yes would be ignored.
      Fail(engine::NameOf(info.status));
      break;
    }
    default: break;
  }
}

// Serves the store path only; the other path calls IsStuck from its own loop. Nothing is counted
// before the first report has set the starting point.
void PackDownloadManager::Update() {
  // Between reports of the store's delivery a stall must still be noticed.
  if (downloadMode != DownloadMode::RawPAD || !isDownloading || isCancelled || !stuckDetectionInitialized) return;
  if (reportedProgress_ >= 0.99f) return;
  // Progress that has moved is left for the next report to record, so from here IsStuck only
  // measures the stall and never moves its reference point.
  if (std::fabs(reportedProgress_ - lastProgress) >= 0.001f) return;
  if (IsStuck(reportedProgress_)) Fail("Download stuck");
}

void PackDownloadManager::MobileDataAnswer(bool allowed) {
  if (allowed) {
    Log::Info("User allowed mobile data download. Retrying...");
    Retry();
    return;
  }
  Log::Info("User denied mobile data download. Wi-Fi required.");
  Fail("Download paused — Wi-Fi required or permission denied.");
}

// Compares with the value at the last advance, not with the previous call, so slow progress adds
// up: from 0.400, a report of 0.4005 is no advance but 0.4015 is. With a stuckTimeout of 15, an
// advance at second 100 and nothing after it gives true from second 115.
bool PackDownloadManager::IsStuck(float progress) {
  const float now = engine::Time::realtimeSinceStartup();
  if (!stuckDetectionInitialized) {
    lastProgress = progress;
    lastProgressUpdateTime = now;
    stuckDetectionInitialized = true;
    Log::Info("[PackDownloadManager]  Waiting for first progress update... (initial progress={0:.3f})", progress);
    return false;
  }
  // The last percent may take as long as it needs; such a value does not restart the clock either.
  if (progress >= 0.99f) return false;
  if (std::fabs(progress - lastProgress) < 0.001f) {
    const float stalled = now - lastProgressUpdateTime;
    if (stalled >= stuckTimeout) {
      Log::Warning("Download stuck for {0:.1f}s (progress={1:.3f}) — triggering fail.", stalled, progress);
      return true;
    }
    return false;
  }
  lastProgress = progress;
  lastProgressUpdateTime = now;
  Log::Info("[PackDownloadManager] Progress advanced: {0:.1f}%", progress * 100.f);
  return false;
}

void PackDownloadManager::ShowDownloadUI() {
  if (downloadPanel) downloadPanel->SetActive(true);
  if (downloadPopUp) downloadPopUp->SetActive(true);
  if (downloadFailPopUp) downloadFailPopUp->SetActive(false);
  if (downloadFill) downloadFill->SetFillAmount(0);
  if (downloadPercentageText) downloadPercentageText->SetText("0%");
  if (downloadDescriptionText) downloadDescriptionText->SetText("Starting...");
}

void PackDownloadManager::HideDownloadUI() {
  if (downloadPanel) downloadPanel->SetActive(false);
  if (downloadPopUp) downloadPopUp->SetActive(false);
}

void PackDownloadManager::RefreshUI(float progress, long long downloaded, long long total) {
  // Only the fill is clamped; the text and OnProgress get the value as it came.
  if (downloadFill) downloadFill->SetFillAmount(std::clamp(progress, 0.f, 1.f));
  if (downloadPercentageText) downloadPercentageText->SetText(fmt::format("{0:.0f}%", progress * 100.f));
  // An unknown total leaves the size text as it was. Otherwise bytes are divided by 1048576, so
  // 52428800 shows as 50.0 MB.
  if (total != 0 && downloadSizeText)
    downloadSizeText->SetText(
        fmt::format("{0:.1f} MB / {1:.1f} MB", downloaded / 1048576.0, total / 1048576.0));
  OnProgress.Raise(progress, currentPackName);
}

void PackDownloadManager::CompleteDownload() {
  if (!isDownloading) return;
  // Raised before the store is told to cancel, so a cancel report cannot turn this success into a
  // failure. A polling routine sees the new number and ends as well.
  ++attempt_;  // what the running attempt still reports is not this end's
  if (downloadMode == DownloadMode::RawPAD) engine::AssetPacks::CancelDownload({currentPackName});
  ReleaseHandle();
  Complete();
}

void PackDownloadManager::FailDownload(const std::string& reason) {
  if (isDownloading) Fail(reason);
}

// The state is cleared before the event and the callback, so either of them can start the next
// download without being ignored.
void PackDownloadManager::Complete() {
  isDownloading = false;
  isCancelled = false;
  HideDownloadUI();
  OnCompleted.Raise(currentPackName);
  if (successCallback) {
    Success call = successCallback;  // the callback may start the next download
    call();
  }
}

// Cancelling comes before the callback; done later, it would end a download the callback had just
// started. isCancelled stays true afterwards, which silences late reports until the next attempt
// resets it.
void PackDownloadManager::Fail(const std::string& reason) {
  isDownloading = false;
  CancelCurrent();
  if (downloadFailPopUp) downloadFailPopUp->SetActive(true);
  if (downloadFailText) downloadFailText->SetText(reason);
  OnFailed.Raise(reason);
  if (failCallback) {
    // Copied because a StartDownload made inside the callback assigns failCallback, which would
    // replace the function while it runs.
    Failure call = failCallback;
    call(reason);
  }
}

void PackDownloadManager::CancelCurrent() {
  if (currentPackName.empty()) return;
  // Skipped when isCancelled is already set, as CancelDownload has then sent the store its
  // request.
  if (!isCancelled && downloadMode == DownloadMode::RawPAD)
    engine::AssetPacks::CancelDownload({currentPackName});
  isCancelled = true;
  ReleaseHandle();
}

// Emptying handle_ is also the signal that ends the polling loop, and it makes a second call do
// nothing.
void PackDownloadManager::ReleaseHandle() {
  if (handle_ && handle_->IsValid()) engine::RemoteContent::Release(handle_);
  handle_.reset();
}

}  // namespace game
