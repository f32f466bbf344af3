#pragma once
// Starts the second analytics service (design and progression events). On an iPhone the user is
// asked for leave to track first; whatever the answer, the service is then started.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class AnalyticsStartup : public engine::Script {
 public:
  static constexpr const char* kIPhonePlatform = "iPhone";

  void Start() override;

  static void Bind(engine::ClassBinder<AnalyticsStartup>&) {}
};

}  // namespace game
