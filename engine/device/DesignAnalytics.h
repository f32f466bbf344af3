#pragma once
// The second analytics service: progression events (start, complete, fail of a level with an
// optional objective) and design events (a name, optionally a value). Recorded in order. On an
// iPhone an app first asks the user's leave to track; the answer comes from the device profile.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/device/TrackingAuthorization.h"

namespace engine {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

class DesignAnalytics : public EngineSystem {
 public:
  struct LoggedEvent {
    bool progression = false;
    ProgressionStatus status = ProgressionStatus::Undefined;
    std::vector<std::string> parts;  // progression: level, then objective when given
    std::string name;                // design: the event name
    std::optional<double> value;
    double time = 0;
    // "Start:Level_1:_Objective_1_Push" for progressions, the name for design events.
    std::string Key() const;
  };

  int Order() const override;

  // `done` gets the user's answer after the profile's delay (at the earliest in the next frame).
  static void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> done);
  static void Initialize();
  static bool isInitialized();
  static void AddProgressionEvent(ProgressionStatus status, const std::string& level,
                                  const std::string& objective = "");
  static void AddDesignEvent(const std::string& name);
  static void AddDesignEvent(const std::string& name, double value);

  static const std::vector<LoggedEvent>& events();
  static int Count(const std::string& key);
  static std::string NameOf(ProgressionStatus s);

 private:
  static DesignAnalytics& Instance();
  void Record(LoggedEvent e);
  std::vector<LoggedEvent> events_;
  bool initialized_ = false;
};

}  // namespace engine
