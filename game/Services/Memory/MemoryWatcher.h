#pragma once
// MemoryWatcher: one per run, kept across scene loads. Every `checkInterval` seconds of scaled
// time (so never while the game is paused) it reads the device's available memory and, below
// `memoryThresholdMB`, reports it to the funnel and quits the application. A reading that fails
// counts as plenty of memory, so a missing platform bridge never closes the game.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class MemoryWatcher : public engine::Script {
 public:
  int memoryThresholdMB = 100;
  float checkInterval = 5;

  static engine::Ref<MemoryWatcher> Instance;

  void Awake() override;
  void Start() override;
  std::int64_t GetAvailableMemoryMB();

  static void Bind(engine::ClassBinder<MemoryWatcher>& b);

 private:
  engine::Routine CheckRoutine();
};

}  // namespace game
