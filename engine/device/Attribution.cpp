/*
 * Stamps ad-revenue records with the device clock, logs them and appends them to one list in call
 * order.
 */
#include "engine/device/Attribution.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

int Attribution::Order() const { return Device::kOrder; }

Attribution& Attribution::Instance() {
  Engine::Current().System<Device>();
  return Engine::Current().System<Attribution>();
}

void Attribution::TrackAdRevenue(AdRevenue r) {
  // Overwrites any time the caller filled in.
  r.time = Device::Now();
  Log::Info("[Attribution] Ad revenue {} {} from {} (network {}, unit {}, placement {}{})", r.revenue, r.currency,
            r.source, r.network, r.unit, r.placement.empty() ? "-" : r.placement,
            r.impressions ? ", impressions " + std::to_string(*r.impressions) : std::string());
  // Moved last, because the log line above still reads the strings.
  Instance().records_.push_back(std::move(r));
}

const std::vector<Attribution::AdRevenue>& Attribution::records() { return Instance().records_; }

}  // namespace engine
