/*
 * Turns each housekeeping request into a timed history entry and a log line, and frees nothing
 * itself; the static calls reach the shared history through the current Engine.
 */
#include "engine/core/Memory.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Memory& Memory::Instance() { return Engine::Current().System<Memory>(); }

void Memory::Record(Request r) {
  requests_.push_back({r, static_cast<double>(Time::unscaledTime())});
  Log::Info("[Memory] {}", NameOf(r));
}

void Memory::UnloadUnusedAssets() { Instance().Record(Request::UnloadUnusedAssets); }
void Memory::Collect() { Instance().Record(Request::Collect); }
void Memory::WaitForPendingFinalizers() { Instance().Record(Request::WaitForPendingFinalizers); }

// A reference to the live list, so later requests show up in it.
const std::vector<Memory::Entry>& Memory::requests() { return Instance().requests_; }

// These texts end up in the log line, so exact-text searches depend on them.
std::string Memory::NameOf(Request r) {
  switch (r) {
    case Request::UnloadUnusedAssets: return "Unload unused assets";
    case Request::Collect: return "Collect garbage";
    case Request::WaitForPendingFinalizers: return "Wait for pending finalizers";
  }
  return "?";
}

}  // namespace engine
