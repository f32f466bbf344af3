/*
 * Forwards banner and medium rectangle calls to the ad service, with the ad unit id as the only
 * key. Loading creates the view at a position; showing, hiding and destroying then address it by
 * the same id, so adUnitId has to be set before the first load. Load results are only logged,
 * while paid impressions go on to the revenue report.
 */
#include "game/Services/Ads/Banner.h"

#include "engine/core/Log.h"
#include "engine/device/AdMediation.h"
#include "game/Services/Ads/AdLog.h"
#include "game/Services/Analytics/UtilitiesAdRevenue.h"

namespace game {

using engine::AdFormat;
using engine::AdMediation;

void Banner::InitializeBannerAds() {
  // A second call must not subscribe again, or one paid impression would be reported twice.
  if (!events_.empty()) return;
  for (AdFormat f : {AdFormat::Banner, AdFormat::MRec}) {
    auto& ev = AdMediation::events(f);
    std::string kind = AdMediation::NameOf(f);
    // `kind` is captured by value because the handler outlives this loop pass.
    events_.Add(ev.loaded, [kind](const std::string& unit, const engine::AdInfo&) { AdLog::Info("{} loaded: {}", kind, unit); });
    events_.Add(ev.loadFailed, [kind](const std::string& unit, const engine::AdError& e) {
      AdLog::Info("{} failed to load: {} ({}: {})", kind, unit, e.code, e.message);
    });
    events_.Add(ev.revenuePaid, [](const std::string& unit, const engine::AdInfo& info) {
      UtilitiesAdRevenue::HandleAdRevenue(unit, &info);
    });
  }
}

void Banner::LoadBanner(int position, bool adaptive) {
  AdLog::Info("Loading {} banner {} at position {}", adaptive ? "adaptive" : "simple", adUnitId, position);
  AdMediation::CreateBanner(adUnitId, position);
  AdMediation::SetBannerBackgroundColor(adUnitId, engine::Color(0, 0, 0, 1));
  // Written for simple banners too, as "false", so the setting is explicit for both kinds.
  AdMediation::SetBannerExtraParameter(adUnitId, "adaptive_banner", adaptive ? "true" : "false");
}

void Banner::LoadSimpleBanner(int position) { LoadBanner(position, false); }
void Banner::LoadAdaptiveBanner(int position) { LoadBanner(position, true); }

void Banner::LoadMRect(int position) {
  AdLog::Info("Loading medium rectangle {} at position {}", adUnitId, position);
  AdMediation::CreateMRec(adUnitId, position);
}

void Banner::ShowBanner() { AdMediation::ShowBanner(adUnitId); }
void Banner::HideBanner() { AdMediation::HideBanner(adUnitId); }
// The placement is ignored: the view belongs to the ad unit, so destroying it for one placement
// removes it for all that share this object.
void Banner::DestroyBanner(BannerPlacement) { AdMediation::DestroyBanner(adUnitId); }
void Banner::ShowMRect() { AdMediation::ShowMRec(adUnitId); }
void Banner::HideMRect() { AdMediation::HideMRec(adUnitId); }
void Banner::DestroyMRect(BannerPlacement) { AdMediation::DestroyMRec(adUnitId); }

}  // namespace game
