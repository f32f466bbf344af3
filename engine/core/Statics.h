#pragma once
// Every class with static state registers a reset here; the test harness (and a new Engine)
// resets them all, so nothing leaks from one run into the next.
#include <functional>
#include <string>

namespace engine {

class Statics {
 public:
  // Registering the same name again replaces its reset.
  static void Register(const std::string& name, std::function<void()> reset);
  static void ResetAll();
  static int Count();
};

}  // namespace engine
