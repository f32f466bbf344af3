#pragma once
// Ad helpers: banner positions per position table, and making a format's child object.
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Services/Ads/AdPlacements.h"

namespace game {

struct Helper {
  static constexpr const char* kInvalidPosition = "Invalid position for AdMob Banner.";

  // The ad-view position for `position` in the given table; std::invalid_argument for a number
  // outside 0 to 8 and for the `AdmobBanner` table.
  static int GetBannerPosition(BannerAdType type, int position);
  static int GetMaxBannerPosition(int position);
  static int GetMaxMRecPosition(int position);

  template <class T>
  static T* CreateAd(engine::Transform* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    return go->AddComponent<T>();
  }
};

}  // namespace game
