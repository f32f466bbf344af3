#pragma once
// Frees memory on demand: unload the assets nothing references any more (started, not waited
// for), collect garbage, wait for pending finalizers and collect again; at once or after a delay
// in real time, so a paused game still frees its memory.
#include "engine/core/Routine.h"
#include "engine/scene/SceneManager.h"

namespace game {

class GarbageCollectorManager {
 public:
  GarbageCollectorManager() = delete;

  static void ForceClearMemory();
  // A timed routine for the caller to start on one of its own components (it stops with it).
  static engine::Routine DelayedForceClearMemory(float duration);
  // Nothing registers it for scene loads.
  static void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
  static void Initialize() {}
};

}  // namespace game
