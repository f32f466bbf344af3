#pragma once
// The update version codes: the ad-settings value parsed a second time, reading only its
// `playstore_update_config` object. Absent keys stay empty: a missing object reads as none, a
// missing code as 0.
#include <optional>

#include "engine/reflect/ClassBinder.h"

namespace game {

struct PlayStoreUpdateConfig {
  float hard_update_bundle_code = 0;
  float soft_update_bundle_code = 0;

  static void Bind(engine::ClassBinder<PlayStoreUpdateConfig>& b) {
    b.Field("hard_update_bundle_code", &PlayStoreUpdateConfig::hard_update_bundle_code)
        .Field("soft_update_bundle_code", &PlayStoreUpdateConfig::soft_update_bundle_code);
  }
};

struct RemoteConfigData {
  std::optional<PlayStoreUpdateConfig> playstore_update_config;

  static void Bind(engine::ClassBinder<RemoteConfigData>& b) {
    b.Field("playstore_update_config", &RemoteConfigData::playstore_update_config);
  }
};

}  // namespace game
