/*
 * Records named events in memory and answers a simulated dependency check from the device profile.
 * LogEvent appends to one list, which Count, Last and events() read back; Describe turns entries
 * into text for the log.
 */
#include "engine/device/Analytics.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

int Analytics::Order() const { return Device::kOrder; }

Analytics& Analytics::Instance() {
  Engine::Current().System<Device>();
  return Engine::Current().System<Analytics>();
}

// Returns the first match if a name occurs twice, or null if there is none.
const Analytics::Parameter* Analytics::LoggedEvent::Find(const std::string& parameter) const {
  for (auto& p : parameters)
    if (p.name == parameter) return &p;
  return nullptr;
}

void Analytics::CheckDependencies(std::function<void(const std::string& error)> done) {
  Instance();
  const auto& a = Device::profile().analytics;
  Log::Info("[AnalyticsService] Checking dependencies");
  // Copied now, so the delayed answer reports the error as it stood when the check began.
  std::string error = a.initError;
  Device::Schedule(a.initDelay, [done = std::move(done), error] {
    Log::Info("[AnalyticsService] Dependency check -> {}", error.empty() ? std::string("available") : error);
    if (done) done(error);
  });
}

void Analytics::SetCollectionEnabled(bool on) {
  Instance().collection_ = on;
  Log::Info("[AnalyticsService] Collection {}", on ? "on" : "off");
}

bool Analytics::collectionEnabled() { return Instance().collection_; }

void Analytics::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
  Analytics& a = Instance();
  // Events are stored even with collection off; the switch only adds a note to the log line.
  a.events_.push_back({name, std::move(parameters), Device::Now()});
  Log::Info("[AnalyticsService] Event {}{}", Describe(a.events_.back()), a.collection_ ? "" : " (collection off)");
}

const std::vector<Analytics::LoggedEvent>& Analytics::events() { return Instance().events_; }

int Analytics::Count(const std::string& name) {
  int n = 0;
  for (auto& e : Instance().events_) n += e.name == name;
  return n;
}

// Searches from the newest entry back. The pointer refers into the list, so do not keep it across
// a LogEvent, which may move the entries.
const Analytics::LoggedEvent* Analytics::Last(const std::string& name) {
  auto& ev = Instance().events_;
  for (auto it = ev.rbegin(); it != ev.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

std::string Analytics::Describe(const Value& v) {
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  // Formatting with fmt gives 0.5 as 0.5, where std::to_string would give 0.500000.
  if (auto* d = std::get_if<double>(&v)) return fmt::format("{}", *d);
  // Only the text alternative is left here, so std::get cannot throw for a wrong type.
  return "\"" + std::get<std::string>(v) + "\"";
}

std::string Analytics::Describe(const LoggedEvent& e) {
  std::string out = e.name;
  if (e.parameters.empty()) return out;
  out += " {";
  for (size_t i = 0; i < e.parameters.size(); ++i)
    out += (i ? ", " : "") + e.parameters[i].name + ": " + Describe(e.parameters[i].value);
  return out + "}";
}

}  // namespace engine
