/*
 * Keeps named callbacks in the order of their first registration and runs them in that order.
 */
#include "engine/core/Statics.h"

#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {
namespace {
std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
  // Built on first use, so static initialisers in other files can register regardless of
  // initialisation order.
  static std::vector<std::pair<std::string, std::function<void()>>> r;
  return r;
}
}  // namespace

void Statics::Register(const std::string& name, std::function<void()> reset) {
  for (auto& [n, fn] : Resets())
    if (n == name) {
      fn = std::move(reset);
      return;
    }
  Resets().emplace_back(name, std::move(reset));
}

void Statics::ResetAll() {
  for (auto& [n, fn] : Resets()) Guarded("reset of " + n, fn);
}

int Statics::Count() { return static_cast<int>(Resets().size()); }

}  // namespace engine
