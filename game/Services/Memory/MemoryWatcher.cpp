/*
 * Awake settles which instance survives, Start launches the polling loop on that one alone, and
 * the loop compares readings with the threshold until one falls below it. A reading that throws
 * becomes the largest 64-bit value, so the loop needs no failure case.
 */
#include "game/Services/Memory/MemoryWatcher.h"

#include <exception>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/Application.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

engine::Ref<MemoryWatcher> MemoryWatcher::Instance;

void MemoryWatcher::Bind(engine::ClassBinder<MemoryWatcher>& b) {
  b.Field("memoryThresholdMB", &MemoryWatcher::memoryThresholdMB).Field("checkInterval", &MemoryWatcher::checkInterval);
}

void MemoryWatcher::Awake() {
  if (Instance && Instance.Get() != this) {
    // The whole object goes, so other components sharing it with a duplicate go too.
    engine::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}

void MemoryWatcher::Start() {
  if (Instance.Get() != this) return;  // a duplicate on its way out
  StartCoroutine(CheckRoutine());
}

engine::Routine MemoryWatcher::CheckRoutine() {
  for (;;) {
    co_await engine::WaitForSeconds(checkInterval);
    std::int64_t available = GetAvailableMemoryMB();
    // Strictly below: with the default 100, a reading of 100 keeps the game running and 99 closes
    // it.
    if (available < memoryThresholdMB) {
      std::string text = fmt::format("Low memory detected: {0} MB. Closing app...", available);
      engine::Log::Info(text);
      FirebaseFunnel::Ui_Interaction(text);
      engine::Application::Quit();
      co_return;
    }
  }
}

std::int64_t MemoryWatcher::GetAvailableMemoryMB() {
  try {
    return engine::AndroidBridge::GetAvailableMemoryMB();
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("Error checking memory: ") + e.what());
    return std::numeric_limits<std::int64_t>::max();
  }
}

}  // namespace game
