/*
 * Reports what a paid ad earned. HandleAdRevenue feeds two receivers, analytics and attribution,
 * from one mediation report through a queued task. RecordAdMobAdRevenue is a separate entry that
 * sends an attribution record only, directly on the caller's thread.
 */
#include "game/Services/Analytics/UtilitiesAdRevenue.h"

#include "engine/core/Log.h"
#include "engine/device/AdMediation.h"
#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "engine/device/MainThreadDispatcher.h"

namespace game {

void UtilitiesAdRevenue::HandleAdRevenue(const std::string& adUnitId, const engine::AdInfo* adInfo) {
  if (!adInfo) return;
  double revenue = adInfo->revenue;
  // An empty network or placement is replaced before queuing, so both receivers get the same
  // "Unknown" and not a blank.
  std::string network = adInfo->networkName.empty() ? "Unknown" : adInfo->networkName;
  std::string placement = adInfo->placement.empty() ? "Unknown" : adInfo->placement;
  // The task owns copies and does not touch adInfo, which therefore need not outlive this call.
  engine::MainThreadDispatcher::Enqueue([adUnitId, network, placement, revenue] {
    LogFirebaseRevenue(adUnitId, network, placement, revenue, "USD");
    LogAttributionRevenue(network, placement, revenue, "USD");
  });
  engine::Log::Info("Ad revenue event queued.");
}

void UtilitiesAdRevenue::LogFirebaseRevenue(const std::string& adUnitId, const std::string& network,
                                            const std::string& placement, double revenue,
                                            const std::string& currency) {
  // Firebase reads ad revenue from value and currency as a pair, so keep the two together.
  engine::Analytics::LogEvent("ad_impression", {{"ad_platform", kAdPlatformName},
                                                {"ad_source", network},
                                                {"ad_unit_name", adUnitId},
                                                {"ad_format", placement},
                                                {"value", revenue},
                                                {"currency", currency}});
}

void UtilitiesAdRevenue::LogAttributionRevenue(const std::string& network, const std::string& placement,
                                               double revenue, const std::string& currency) {
  engine::Attribution::AdRevenue record;
  record.source = engine::Attribution::kSourceMediation;
  record.revenue = revenue;
  record.currency = currency;
  record.network = network;
  record.placement = placement;
  engine::Attribution::TrackAdRevenue(std::move(record));
}

// Each record counts one impression, so call this once per paid impression. The ad type travels in
// the unit field, and the currency is the caller's, not a fixed "USD".
void UtilitiesAdRevenue::RecordAdMobAdRevenue(double revenue, const std::string& adType, const std::string& currency) {
  engine::Attribution::AdRevenue record;
  record.source = engine::Attribution::kSourceAdNetwork;
  record.revenue = revenue;
  record.currency = currency;
  record.impressions = 1;
  record.network = kSingleNetworkName;
  record.unit = adType;
  engine::Attribution::TrackAdRevenue(std::move(record));
}

}  // namespace game
