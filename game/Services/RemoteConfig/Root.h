#pragma once
// The in-app panel configuration, parsed from the remote value "innapp_panel_config_v1". Only the
// level of the review request is read; other keys of the value are ignored.
#include <optional>

#include "engine/reflect/ClassBinder.h"

namespace game {

struct InnappPanelConfig {
  int google_review_level = 0;  // compared with the saved highest level, counted from 0

  static void Bind(engine::ClassBinder<InnappPanelConfig>& b) {
    b.Field("google_review_level", &InnappPanelConfig::google_review_level);
  }
};

struct Root {
  std::optional<InnappPanelConfig> innapp_panel_config;

  static void Bind(engine::ClassBinder<Root>& b) { b.Field("innapp_panel_config", &Root::innapp_panel_config); }
};

}  // namespace game
