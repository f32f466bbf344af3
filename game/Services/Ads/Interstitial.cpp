/*
 * Loads and shows interstitials for one ad unit. ShowInterstitial either starts a load, when
 * nothing is ready, or opens the loading panel and hands over to DelayedShow, which uses the
 * panel's state as its permission to go on. The ad service's events clear the loading flag that
 * keeps LoadInterstitial from asking twice. A load started by a show request does not lead to a
 * show when it completes; the game has to ask again.
 */
#include "game/Services/Ads/Interstitial.h"

#include <exception>

#include "engine/device/AdMediation.h"
#include "engine/device/Analytics.h"
#include "game/Services/Ads/AdLoadingPanel.h"
#include "game/Services/Ads/AdLog.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Analytics/UtilitiesAdRevenue.h"

namespace game {

using engine::AdFormat;
using engine::AdMediation;

void Interstitial::Bind(engine::ClassBinder<Interstitial>& b) {
  b.Field("adUnitId", &Interstitial::adUnitId).Field("AdLoadingPanel", &Interstitial::AdLoadingPanel);
}

void Interstitial::InitializeInterstitialAds() {
  // Keeps a repeated call from doubling the handlers, and with them the revenue reports.
  if (!events_.empty()) return;
  auto& ev = AdMediation::events(AdFormat::Interstitial);
  events_.Add(ev.loaded, [this](const std::string& unit, const engine::AdInfo&) {
    isLoadingInterstitial = false;
    AdLog::Info("Interstitial loaded: {}", unit);
  });
  events_.Add(ev.loadFailed, [this](const std::string& unit, const engine::AdError& e) {
    // Cleared on failure as well; otherwise the flag would block every later load.
    isLoadingInterstitial = false;
    AdLog::Info("Interstitial failed to load: {} ({}: {})", unit, e.code, e.message);
  });
  events_.Add(ev.displayFailed, [](const std::string& unit, const engine::AdError& e, const engine::AdInfo&) {
    AdLog::Info("Interstitial failed to display: {} ({}: {})", unit, e.code, e.message);
    engine::Log::Info("[Watchdog] Resumed after rewarded ad: " + unit);
  });
  events_.Add(ev.revenuePaid, [](const std::string& unit, const engine::AdInfo& info) {
    // An exception from the report is logged here and does not reach the ad service's event call.
    // The screen event is then skipped, as it follows the report.
    try {
      UtilitiesAdRevenue::HandleAdRevenue(unit, &info);
      engine::Analytics::LogEvent("screen_view", {{"screen_name", "Interstitial_Ad_Shown"}});
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("AdRevenue ANR Avoidance Error: ") + e.what());
    }
  });
  auto& rewarded = AdMediation::events(AdFormat::Rewarded);
  events_.Add(rewarded.displayed, [](const std::string& unit, const engine::AdInfo&) {
    engine::Log::Info("[Watchdog] Paused on rewarded ad display: " + unit);
  });
  events_.Add(rewarded.hidden, [](const std::string& unit, const engine::AdInfo&) {
    engine::Log::Info("[Watchdog] Resumed after rewarded ad: " + unit);
  });
}

bool Interstitial::IsReady(const std::string& unit) const { return AdMediation::IsInterstitialReady(unit); }

void Interstitial::LoadInterstitial() {
  if (IsReady(adUnitId) || isLoadingInterstitial) {
    AdLog::Info("Interstitial {} is already {}", adUnitId, isLoadingInterstitial ? "loading" : "ready");
    return;
  }
  // Set before the request, so that an answer arriving during the call would clear it and not be
  // overwritten.
  isLoadingInterstitial = true;
  AdLog::Info("Loading interstitial {}", adUnitId);
  AdMediation::LoadInterstitial(adUnitId);
}

void Interstitial::ShowInterstitial() {
  if (!IsReady(adUnitId)) {
    AdLog::Info("Interstitial {} is not ready; loading instead", adUnitId);
    LoadInterstitial();
    return;
  }
  if (AdLoadingPanel) AdLoadingPanel->Show();
  StartCoroutine(DelayedShow());
}

engine::Routine Interstitial::DelayedShow() {
  // Real time is needed: the panel holds the time scale at 0, and a wait on game time would not
  // end.
  co_await engine::WaitForSecondsRealtime(kShowDelaySeconds);
  // The ad manager closes the panel when the application went to the background meanwhile.
  if (!AdLoadingPanel || !AdLoadingPanel->IsActive()) {
    AdLog::Info("Interstitial {} not shown: its loading panel is closed", adUnitId);
    co_return;
  }
  // Set before the ad opens, so the application pause it causes is already known as the ad's own.
  if (AdManager* manager = AdManager::instance.Get()) manager->IsAdShowing = true;
  AdLog::Info("Showing interstitial {}", adUnitId);
  AdMediation::ShowInterstitial(adUnitId);
  AdLoadingPanel->Hide();
}

}  // namespace game
