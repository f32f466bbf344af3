/*
 * Downloads asset packs one at a time and reports through static events and an optional panel.
 * DownloadPack is the core: it starts the request, then loops over the state pushed by the service
 * and the state it asks for itself until either shows an end. DownloadPackWithRetry wraps it and
 * learns the outcome from the events. The flag and the last pack state are static, hence shared by
 * all callers.
 */
#include "game/Services/Common/PAD/PackDownloadHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "game/Services/Common/PAD/DownloadUIComponents.h"

namespace game {

using engine::AssetPackStatus;
using engine::Log;

engine::Event<std::string, bool> PackDownloadHandler::OnDownloadComplete;
engine::Event<std::string, std::string> PackDownloadHandler::OnDownloadFailed;
engine::Event<std::string, float> PackDownloadHandler::OnDownloadProgress;
std::optional<engine::AssetPackState> PackDownloadHandler::currentPackInfo;
bool PackDownloadHandler::isDownloading = false;

// Drops the subscribers and the shared state. It does not itself stop a DownloadPack loop that is
// under way.
void PackDownloadHandler::Reset() {
  OnDownloadComplete.Clear();
  OnDownloadFailed.Clear();
  OnDownloadProgress.Clear();
  currentPackInfo.reset();
  isDownloading = false;
}

// The callback gets true only for a completed pack; a pack still on its way, a failed one and an
// empty answer all give false. The parameters are taken by value because the routine outlives the
// call that made it.
engine::Routine PackDownloadHandler::CheckPackStatus(std::string packName,
                                                     std::function<void(const std::string&, bool)> callback) {
  Log::Info("[PackDownloadHandler] Checking status for: " + packName);
  auto state = engine::AssetPacks::GetPackStates({packName});
  auto answered = [state] { return state->isDone(); };
  co_await engine::WaitUntil(answered);
  if (!state->result().empty()) {
    const AssetPackStatus status = state->result().front().status;
    Log::Info("[PackDownloadHandler] Pack '{0}' status: {1}", packName, engine::NameOf(status));
    if (callback) callback(packName, status == AssetPackStatus::Completed);
  } else {
    Log::Error("[PackDownloadHandler] Failed to retrieve asset pack state for: " + packName);
    if (callback) callback(packName, false);
  }
}

float PackDownloadHandler::CalculateDownloadProgress(const std::optional<engine::AssetPackState>& packInfo) {
  if (!packInfo || packInfo->totalBytes == 0) {
    Log::Warning("[PackDownloadHandler] Invalid pack info. Returning 0 progress.");
    return 0;
  }
  // Dividing as double keeps the fraction that integer byte counts would lose: 30 of 120 bytes
  // gives 0.25. The clamp holds the result at 1 if more bytes than the total are reported.
  return std::clamp(static_cast<float>(static_cast<double>(packInfo->bytesDownloaded) / packInfo->totalBytes), 0.f, 1.f);
}

namespace {
// A canceled download counts as failed: it brings up the fail panel and uses up a retry.
bool Failed(AssetPackStatus s) { return s == AssetPackStatus::Failed || s == AssetPackStatus::Canceled; }
}  // namespace

// `progressUI` may be null, but if given it must live until the routine ends, since it is used
// again after each wait. A refused call raises no event, and DownloadPackWithRetry relies on that
// to tell busy from failed.
engine::Routine PackDownloadHandler::DownloadPack(std::string packName, DownloadUIComponents* progressUI) {
  if (isDownloading) {
    Log::Warning("[PackDownloadHandler] Already downloading a pack. Cannot start download for: " + packName);
    co_return;
  }
  Log::Info("[PackDownloadHandler] Starting download for: " + packName);
  // A Completed state left from the previous pack would otherwise end the loop below on its first
  // pass.
  currentPackInfo.reset();
  isDownloading = true;
  if (progressUI) progressUI->ShowDownloadPanel();
  engine::AssetPacks::DownloadPacks({packName}, [](const engine::AssetPackState& info) { currentPackInfo = info; });

  std::optional<AssetPackStatus> end;
  while (!end) {
    if (currentPackInfo) {
      const float progress = CalculateDownloadProgress(currentPackInfo);
      if (progressUI) progressUI->UpdateProgress(progress, &*currentPackInfo);
      OnDownloadProgress.Raise(packName, progress);
      if (Failed(currentPackInfo->status) || currentPackInfo->status == AssetPackStatus::Completed) {
        end = currentPackInfo->status;
        break;
      }
    }
    // Asking as well catches an end that the download callback has not delivered. An empty answer
    // decides nothing and the loop goes on.
    auto state = engine::AssetPacks::GetPackStates({packName});
    auto answered = [state] { return state->isDone(); };
    co_await engine::WaitUntil(answered);
    if (!state->result().empty()) {
      const AssetPackStatus s = state->result().front().status;
      if (Failed(s) || s == AssetPackStatus::Completed) {
        end = s;
        break;
      }
    }
    co_await engine::WaitForSecondsRealtime(1.f);
  }
  // The loop is left only with `end` set, so reading it here is valid.
  if (Failed(*end)) {
    const std::string reason = engine::NameOf(*end);
    if (progressUI) progressUI->ShowFailPanel(reason);
    OnDownloadFailed.Raise(packName, reason);
    isDownloading = false;
    co_return;
  }
  if (progressUI) progressUI->HideDownloadPanel();
  // Handlers run while isDownloading is still true, so a DownloadPack run inside one is refused as
  // busy. The failure branch keeps the same order.
  OnDownloadComplete.Raise(packName, true);
  Log::Info("[PackDownloadHandler] Download completed for: " + packName);
  isDownloading = false;
}

// `maxRetries` counts the attempts after the first: with 2, failures raise retryCount from 0 to 3
// and the loop ends after three attempts. A negative value starts none.
engine::Routine PackDownloadHandler::DownloadPackWithRetry(std::string packName, DownloadUIComponents* progressUI,
                                                           int maxRetries) {
  int retryCount = 0;
  bool success = false;
  while (retryCount <= maxRetries && !success) {
    if (retryCount > 0) {
      Log::Info("[PackDownloadHandler] Retry attempt {0} for: {1}", retryCount, packName);
      co_await engine::WaitForSecondsRealtime(2.f);
    }
    // Shared between this routine and both handlers. It stays 0 if DownloadPack was refused, as
    // neither event is then raised for this attempt.
    auto outcome = std::make_shared<int>(0);  // 1 completed, -1 failed
    // The events are common to all packs, so the name is checked. Subscribing before the download
    // and unsubscribing right after it keeps one pair of handlers per attempt.
    auto done = OnDownloadComplete.Subscribe([outcome, packName](const std::string& pack, bool) {
      if (pack == packName) *outcome = 1;
    });
    auto failed = OnDownloadFailed.Subscribe([outcome, packName](const std::string& pack, const std::string&) {
      if (pack == packName) *outcome = -1;
    });
    co_await DownloadPack(packName, progressUI);
    OnDownloadComplete.Unsubscribe(done);
    OnDownloadFailed.Unsubscribe(failed);
    if (*outcome == 1) {
      success = true;
    } else if (*outcome == -1) {
      ++retryCount;
      if (retryCount > maxRetries) {
        Log::Error("[PackDownloadHandler] All {0} retries used up for: {1}", maxRetries, packName);
        if (progressUI) progressUI->ShowFailPanel(fmt::format("failed after {0} attempts", maxRetries));
      }
    } else {
      // Another download was running: this attempt is not counted; try again a second later.
      co_await engine::WaitForSecondsRealtime(1.f);
    }
  }
}

}  // namespace game
