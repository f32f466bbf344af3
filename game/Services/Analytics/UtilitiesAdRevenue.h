#pragma once
// The ad-revenue functions of `Utilities`. The gameplay `Utilities` class derives from this one,
// so callers write Utilities::HandleAdRevenue; the ad formats, which come first, call it here.
//
// A paid impression may be reported on the ad service's own thread: HandleAdRevenue only copies
// the values and queues the sending on the main-thread dispatcher, where the analytics event is
// sent first and the attribution record second, in the order the impressions were queued.
#include <string>

namespace engine {
struct AdInfo;
}

namespace game {

class UtilitiesAdRevenue {
 public:
  // The ad-mediation platform's name, sent as "ad_platform".
  static constexpr const char* kAdPlatformName = "AdMediation";
  // The network name of revenue reported by a single ad network's own SDK.
  static constexpr const char* kSingleNetworkName = "SingleNetwork";

  // With no ad info, nothing happens.
  static void HandleAdRevenue(const std::string& adUnitId, const engine::AdInfo* adInfo);
  static void LogFirebaseRevenue(const std::string& adUnitId, const std::string& network, const std::string& placement,
                                 double revenue, const std::string& currency);
  static void LogAttributionRevenue(const std::string& network, const std::string& placement, double revenue,
                                    const std::string& currency);
  static void RecordAdMobAdRevenue(double revenue, const std::string& adType, const std::string& currency);

 protected:
  UtilitiesAdRevenue() = default;
};

}  // namespace game
