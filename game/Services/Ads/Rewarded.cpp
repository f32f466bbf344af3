/*
 * Loads and shows rewarded ads for one ad unit, with the loading panel doubling as the mark of a
 * waiting request. LoadOrShowAd shows a ready ad at once; otherwise it opens the panel, starts a
 * time-out and loads. Then either the loaded event closes the panel and shows the ad, or the
 * time-out swaps it for the retry panel. LoadAd alone opens no panel, so an ad fetched ahead of
 * time stays unshown until it is requested.
 */
#include "game/Services/Ads/Rewarded.h"

#include "engine/device/AdMediation.h"
#include "game/Services/Ads/AdLoadingPanel.h"
#include "game/Services/Ads/AdLog.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Ads/RewardedRetryPanel.h"
#include "game/Services/Analytics/UtilitiesAdRevenue.h"

namespace game {

using engine::AdFormat;
using engine::AdMediation;

void Rewarded::Bind(engine::ClassBinder<Rewarded>& b) {
  b.Field("adUnitId", &Rewarded::adUnitId)
      .Field("AdLoadingPanel", &Rewarded::AdLoadingPanel)
      .Field("rewardedRetryPanel", &Rewarded::rewardedRetryPanel);
}

void Rewarded::InitializeRewardedAds() {
  // Subscribing twice would run the reward callback twice for one ad.
  if (!events_.empty()) return;
  auto& ev = AdMediation::events(AdFormat::Rewarded);
  events_.Add(ev.loaded, [this](const std::string& unit, const engine::AdInfo&) {
    AdLog::Info("Rewarded ad loaded: {}", unit);
    CheckIfWeCanShow();
  });
  // The time-out decides what the user sees.
  events_.Add(ev.loadFailed, [](const std::string& unit, const engine::AdError& e) {
    AdLog::Info("Rewarded ad failed to load: {} ({}: {})", unit, e.code, e.message);
  });
  events_.Add(ev.displayed, [](const std::string& unit, const engine::AdInfo&) {
    engine::Log::Info("[Watchdog] Paused on rewarded ad display: " + unit);
  });
  events_.Add(ev.displayFailed, [](const std::string& unit, const engine::AdError& e, const engine::AdInfo&) {
    AdLog::Info("Rewarded ad failed to display: {} ({}: {})", unit, e.code, e.message);
    engine::Log::Info("[Watchdog] Resumed after rewarded ad: " + unit);
  });
  events_.Add(ev.receivedReward, [](const std::string& unit, const engine::AdReward& reward, const engine::AdInfo&) {
    AdLog::Info("Rewarded ad {} granted {} x{}", unit, reward.label, reward.amount);
    AdManager* manager = AdManager::instance.Get();
    // The callback is read from the manager when the reward is granted, so what runs is the one
    // stored at that moment. An ad that ends without this event gives nothing.
    if (manager && manager->rewardCallBack) manager->rewardCallBack();
  });
  events_.Add(ev.revenuePaid, [](const std::string& unit, const engine::AdInfo& info) {
    AdLog::Info("Rewarded ad revenue paid: {}", unit);
    UtilitiesAdRevenue::HandleAdRevenue(unit, &info);
  });
  events_.Add(ev.hidden, [](const std::string& unit, const engine::AdInfo&) {
    engine::Log::Info("[Watchdog] Resumed after rewarded ad: " + unit);
  });
}

bool Rewarded::IsReady(const std::string& unit) const { return AdMediation::IsRewardedReady(unit); }

bool Rewarded::PanelOpen() const { return AdLoadingPanel && AdLoadingPanel->IsActive(); }

void Rewarded::LoadAd() {
  if (IsReady(adUnitId)) {
    AdLog::Info("Rewarded ad {} is already ready", adUnitId);
    return;
  }
  AdLog::Info("Loading rewarded ad {}", adUnitId);
  AdMediation::LoadRewarded(adUnitId);
}

// The panel and the time-out come before the load, so that an answer arriving during the load call
// would already find an open panel and a time-out to stop.
void Rewarded::LoadOrShowAd() {
  if (IsReady(adUnitId)) {
    ShowAd();
    return;
  }
  if (AdLoadingPanel) AdLoadingPanel->Show();
  // One time-out per waiting request: a newer request restarts the 10 s.
  if (delayRoutine.IsRunning()) StopCoroutine(delayRoutine);
  // With requests at 0 s and 4 s, the first time-out is stopped and the user sees the retry panel
  // at 14 s, not at 10 s.
  delayRoutine = StartCoroutine(TimeOut());
  LoadAd();
}

void Rewarded::ShowAd() {
  if (!IsReady(adUnitId)) {
    AdLog::Info("Rewarded ad {} is not ready; nothing shown", adUnitId);
    return;
  }
  // Marks the coming application pause as the ad's before the ad opens.
  if (AdManager* manager = AdManager::instance.Get()) manager->IsAdShowing = true;
  AdLog::Info("Showing rewarded ad {}", adUnitId);
  AdMediation::ShowRewarded(adUnitId);
}

void Rewarded::CheckIfWeCanShow() {
  // A closed panel means that nobody is waiting: the ad was loaded in advance, or it came after
  // the time-out. It is then kept and not sprung on the player.
  if (!PanelOpen()) return;
  // The time-out ends with the wait it belongs to, so it cannot act on a panel opened later.
  if (delayRoutine.IsRunning()) StopCoroutine(delayRoutine);
  AdLoadingPanel->Hide();
  ShowAd();
}

engine::Routine Rewarded::TimeOut() {
  // Counted in real time, so a stopped time scale does not hold up the time-out.
  co_await engine::WaitForSecondsRealtime(kTimeoutSeconds);
  // The panel may have been closed by other code during the wait; the retry panel would then
  // answer a request that no longer stands.
  if (!PanelOpen()) co_return;
  AdLog::Info("Rewarded ad {} did not arrive within {} s", adUnitId, kTimeoutSeconds);
  if (rewardedRetryPanel) rewardedRetryPanel->Show();
  AdLoadingPanel->Hide();
}

}  // namespace game
