/*
 * Keeps progression and design events in one list, in call order. The Add methods build an event
 * and hand it to Record, which stamps, logs and stores it; Count later finds events by their key.
 * The tracking question runs separately through Device::Schedule and does not affect what is
 * recorded.
 */
#include "engine/device/DesignAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

int DesignAnalytics::Order() const { return Device::kOrder; }

DesignAnalytics& DesignAnalytics::Instance() {
  Engine::Current().System<Device>();
  return Engine::Current().System<DesignAnalytics>();
}

std::string DesignAnalytics::NameOf(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Undefined: return "Undefined";
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "?";
}

// Joins the status and parts with colons: Fail with the single part Level_3 gives "Fail:Level_3".
// The value is not part of the key.
std::string DesignAnalytics::LoggedEvent::Key() const {
  if (!progression) return name;
  std::string k = NameOf(status);
  for (auto& p : parts) k += ":" + p;
  return k;
}

void DesignAnalytics::RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> done) {
  Instance();
  const auto& a = Device::profile().analytics;
  // The answer is fixed when the question is asked, so a profile change during the delay does not
  // alter it.
  TrackingAuthorization answer = a.trackingAuthorization;
  Log::Info("[DesignAnalytics] Tracking authorization requested");
  Device::Schedule(a.trackingDelay, [done = std::move(done), answer] {
    // The namespace must be named, because the class's own NameOf hides the free function.
    Log::Info("[DesignAnalytics] Tracking authorization -> {}", engine::NameOf(answer));
    if (done) done(answer);
  });
}

void DesignAnalytics::Initialize() {
  DesignAnalytics& d = Instance();
  d.initialized_ = true;
  Log::Info("[DesignAnalytics] Initialized");
}

bool DesignAnalytics::isInitialized() { return Instance().initialized_; }

// Events sent before Initialize are stored like others; only their log line is marked.
void DesignAnalytics::Record(LoggedEvent e) {
  e.time = Device::Now();
  std::string text = e.progression ? "Progression " + e.Key() : "Design " + e.Key();
  if (e.value) text += fmt::format(" = {}", *e.value);
  if (!initialized_) text += " (before initialization)";
  Log::Info("[DesignAnalytics] {}", text);
  events_.push_back(std::move(e));
}

void DesignAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& level,
                                          const std::string& objective) {
  LoggedEvent e;
  e.progression = true;
  e.status = status;
  e.parts.push_back(level);
  // An empty objective is left out so that the key has no trailing colon.
  if (!objective.empty()) e.parts.push_back(objective);
  Instance().Record(std::move(e));
}

void DesignAnalytics::AddDesignEvent(const std::string& name) {
  LoggedEvent e;
  e.name = name;
  Instance().Record(std::move(e));
}

void DesignAnalytics::AddDesignEvent(const std::string& name, double value) {
  LoggedEvent e;
  e.name = name;
  e.value = value;
  Instance().Record(std::move(e));
}

const std::vector<DesignAnalytics::LoggedEvent>& DesignAnalytics::events() { return Instance().events_; }

int DesignAnalytics::Count(const std::string& key) {
  int n = 0;
  // Adds 1 for each exact match. Keys are rebuilt on every call, so the cost grows with the number
  // of events.
  for (auto& e : Instance().events_) n += e.Key() == key;
  return n;
}

}  // namespace engine
