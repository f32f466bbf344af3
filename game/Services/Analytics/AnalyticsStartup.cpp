#include "game/Services/Analytics/AnalyticsStartup.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/DesignAnalytics.h"

namespace game {

void AnalyticsStartup::Start() {
  if (engine::Application::platform() != kIPhonePlatform) {
    engine::DesignAnalytics::Initialize();
    return;
  }
  // Every one of the four answers starts the service; the callback outlives this component.
  engine::DesignAnalytics::RequestTrackingAuthorization([](engine::TrackingAuthorization answer) {
    engine::Log::Info("Tracking authorization: {}", engine::NameOf(answer));
    engine::DesignAnalytics::Initialize();
  });
}

}  // namespace game
