/*
 * Keeps one name table per placement enumeration and uses it in three ways: parsing a text into a
 * member, turning a member into its text, and registering the names for scene fields. Because all
 * three read the same table, the remote entries, the log texts and the scene data cannot drift
 * apart. The tables are built on first use and handed out by reference.
 */
#include "game/Services/Ads/AdPlacements.h"

#include <utility>
#include <vector>

#include "engine/reflect/JsonCodec.h"

namespace game {

namespace {

using Names = std::vector<std::pair<std::string, int>>;

// The numbers repeat the enumeration's values by hand. A member added there without a row here
// cannot be parsed, and its name comes out as digits.
const Names& InterstitialNames() {
  static const Names n = {{"Splash", 0},
                                                 {"LevelStartPlayButton", 1},
                                                 {"PausePanelButtons", 2},
                                                 {"LevelCompletePanelButtons", 3},
                                                 {"LevelFailPanelButtons", 4},
                                                 {"Welcome_Back_Resume", 5},
                                                 {"LevelObjectives", 6},
                                                 {"InGameAd", 7}};
  return n;
}

const Names& RewardedNames() {
  static const Names n = {
      {"LevelFailRevive", 0}, {"GamePlayHintUnlock", 1}, {"PremiumLevelsUnlock", 2}, {"PlayerCustomization", 3}};
  return n;
}

const Names& BannerNames() {
  static const Names n = {{"SmallBanner", 0}};
  return n;
}

// The cast is sound because the value comes from the table and not from the text. "Splash" gives
// member 0; "splash" or an empty text matches no row and gives none.
template <class E>
std::optional<E> Parse(const Names& names, std::string_view text) {
  for (auto& [n, v] : names)
    if (n == text) return static_cast<E>(v);
  return std::nullopt;
}

template <class E>
std::string Name(const Names& names, E e) {
  for (auto& [n, v] : names)
    if (v == static_cast<int>(e)) return n;
  // A value without a row still yields a text: 9 gives "9", which Parse would not turn back into a
  // member.
  return std::to_string(static_cast<int>(e));
}

}  // namespace

std::optional<InterstitialPlacement> ParseInterstitialPlacement(std::string_view name) {
  return Parse<InterstitialPlacement>(InterstitialNames(), name);
}
std::optional<RewardedPlacement> ParseRewardedPlacement(std::string_view name) { return Parse<RewardedPlacement>(RewardedNames(), name); }
std::optional<BannerPlacement> ParseBannerPlacement(std::string_view name) { return Parse<BannerPlacement>(BannerNames(), name); }

std::string NameOf(InterstitialPlacement p) { return Name(InterstitialNames(), p); }
std::string NameOf(RewardedPlacement p) { return Name(RewardedNames(), p); }
std::string NameOf(BannerPlacement p) { return Name(BannerNames(), p); }

// The banner layout enumerations are listed inline because they are not parsed or named elsewhere
// in these functions; their numbers must follow the declarations.
void RegisterAdPlacementNames() {
  using engine::EnumNames;
  EnumNames::Register<InterstitialPlacement>(InterstitialNames());
  EnumNames::Register<RewardedPlacement>(RewardedNames());
  EnumNames::Register<BannerPlacement>(BannerNames());
  EnumNames::Register<BannerPosition>({{"TopLeft", 0},
                                       {"TopCenter", 1},
                                       {"TopRight", 2},
                                       {"Centered", 3},
                                       {"CenterLeft", 4},
                                       {"CenterRight", 5},
                                       {"BottomLeft", 6},
                                       {"BottomCenter", 7},
                                       {"BottomRight", 8}});
  EnumNames::Register<BannerType>({{"Simple", 0}, {"Adaptive", 1}, {"Rect", 2}});
  EnumNames::Register<BannerAdType>({{"AdmobBanner", 0}, {"MaxBanner", 1}, {"MaxMRec", 2}});
}

}  // namespace game
