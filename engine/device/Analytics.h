#pragma once
// The mobile analytics service: named events with typed parameters (64-bit integers, doubles,
// texts), kept in order so that tests and play runs can read them back. Its start-up step is a
// dependency check answered after the profile's delay with the profile's error (empty: fine).
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Analytics : public EngineSystem {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  struct Parameter {
    Parameter(std::string n, int v) : name(std::move(n)), value(std::int64_t{v}) {}
    Parameter(std::string n, long v) : name(std::move(n)), value(std::int64_t{v}) {}
    Parameter(std::string n, long long v) : name(std::move(n)), value(std::int64_t{v}) {}
    Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
    Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    std::string name;
    Value value;
  };
  struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
    double time;
    const Parameter* Find(const std::string& parameter) const;
  };

  int Order() const override;

  // `done` gets the error text, empty when the service can start.
  static void CheckDependencies(std::function<void(const std::string& error)> done);
  static void SetCollectionEnabled(bool on);
  static bool collectionEnabled();
  static void LogEvent(const std::string& name, std::vector<Parameter> parameters = {});

  static const std::vector<LoggedEvent>& events();
  static int Count(const std::string& name);
  static const LoggedEvent* Last(const std::string& name);
  // "name {a: 1, b: \"x\"}"
  static std::string Describe(const LoggedEvent& e);
  static std::string Describe(const Value& v);

 private:
  static Analytics& Instance();
  std::vector<LoggedEvent> events_;
  bool collection_ = true;
};

}  // namespace engine
