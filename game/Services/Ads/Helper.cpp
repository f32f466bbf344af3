/*
 * Checks a banner position against the chosen table and returns it unchanged, since both supported
 * tables use the ad service's own numbering.
 */
#include "game/Services/Ads/Helper.h"

#include "engine/device/AdMediation.h"

namespace game {

namespace {
int InRange(int position) {
  if (position < 0 || position >= engine::AdMediation::kPositionCount) throw std::invalid_argument(Helper::kInvalidPosition);
  return position;
}
}  // namespace

int Helper::GetMaxBannerPosition(int position) { return InRange(position); }
int Helper::GetMaxMRecPosition(int position) { return InRange(position); }

int Helper::GetBannerPosition(BannerAdType type, int position) {
  switch (type) {
    case BannerAdType::MaxBanner: return GetMaxBannerPosition(position);
    case BannerAdType::MaxMRec: return GetMaxMRecPosition(position);
    // Leaves the switch to reach the throw, which also catches a value outside the enumeration.
    case BannerAdType::AdmobBanner: break;
  }
  throw std::invalid_argument(kInvalidPosition);
}

}  // namespace game
