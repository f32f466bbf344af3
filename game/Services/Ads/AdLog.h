#pragma once
// The one prefix of every ad log line, with the mediation platform's name.
#include "engine/core/Log.h"

namespace game {

struct AdLog {
  static constexpr const char* kPrefix = "[Ads][AdMediation] ";
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... args) {
    engine::Log::Info(kPrefix + fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... args) {
    engine::Log::Warning(kPrefix + fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... args) {
    engine::Log::Error(kPrefix + fmt::format(f, std::forward<A>(args)...));
  }
};

}  // namespace game
