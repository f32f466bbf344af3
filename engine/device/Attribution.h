#pragma once
// The attribution service: ad-revenue records, kept in order for tests and play runs.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Attribution : public EngineSystem {
 public:
  // Source identifiers: revenue reported by the ad-mediation service, or by one ad network's own SDK.
  static constexpr const char* kSourceMediation = "ad_mediation";
  static constexpr const char* kSourceAdNetwork = "ad_network";

  struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
    std::optional<int> impressions;
    double time = 0;
  };

  int Order() const override;
  static void TrackAdRevenue(AdRevenue record);
  static const std::vector<AdRevenue>& records();

 private:
  static Attribution& Instance();
  std::vector<AdRevenue> records_;
};

}  // namespace engine
