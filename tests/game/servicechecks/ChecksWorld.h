#pragma once
// Shared fixture of the service-check tests: the simulated world plus log lookups by time.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "tests/support/SimWorld.h"

namespace servicechecks_test {

// The game's page in the store, where the update and the review roads send the player.
inline const std::string kStorePage = "https://store.example/apps/details?id=com.twofold.game";

class ChecksWorld : public testing_support::SimWorld {
 protected:
  // The real time at which `text` was first logged at or after `from`.
  static std::optional<double> LoggedAt(const std::string& text, double from = 0) {
    for (const engine::LogLine& l : engine::Log::Captured())
      if (l.text == text && l.time >= from) return l.time;
    return std::nullopt;
  }
  static int Count(const std::string& text) { return engine::Log::Count(text); }
  static double Now() { return engine::Device::Now(); }
  static float TimeScale() { return engine::Time::timeScale(); }
};

}  // namespace servicechecks_test
