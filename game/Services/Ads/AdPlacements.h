#pragma once
// The ad placements the game names and the banner layout enumerations. Placement member names
// are also the texts of the remote `placement` entries (matched exactly, case included).
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class InterstitialPlacement {
  Splash = 0,
  LevelStartPlayButton = 1,
  PausePanelButtons = 2,
  LevelCompletePanelButtons = 3,
  LevelFailPanelButtons = 4,
  Welcome_Back_Resume = 5,
  LevelObjectives = 6,
  InGameAd = 7
};

enum class RewardedPlacement { LevelFailRevive = 0, GamePlayHintUnlock = 1, PremiumLevelsUnlock = 2, PlayerCustomization = 3 };

enum class BannerPlacement { SmallBanner = 0 };

// The same numbers as the ad service's ad-view positions.
enum class BannerPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8
};

enum class BannerType { Simple = 0, Adaptive = 1, Rect = 2 };

// Which position table a banner uses.
enum class BannerAdType { AdmobBanner = 0, MaxBanner = 1, MaxMRec = 2 };

// A member by its exact name; none for any other text.
std::optional<InterstitialPlacement> ParseInterstitialPlacement(std::string_view name);
std::optional<RewardedPlacement> ParseRewardedPlacement(std::string_view name);
std::optional<BannerPlacement> ParseBannerPlacement(std::string_view name);

std::string NameOf(InterstitialPlacement p);
std::string NameOf(RewardedPlacement p);
std::string NameOf(BannerPlacement p);

// Registers the member names for scene fields bound by name.
void RegisterAdPlacementNames();

}  // namespace game
