/*
 * Both ways in end in the same sequence, run to its end on the calling thread.
 */
#include "game/Services/Memory/GarbageCollectorManager.h"

#include "engine/core/Memory.h"

namespace game {

void GarbageCollectorManager::ForceClearMemory() {
  engine::Memory::UnloadUnusedAssets();
  engine::Memory::Collect();
  engine::Memory::WaitForPendingFinalizers();
  // Objects whose finalizers have just run become free only in this second pass.
  engine::Memory::Collect();
}

engine::Routine GarbageCollectorManager::DelayedForceClearMemory(float duration) {
  co_await engine::WaitForSecondsRealtime(duration);
  ForceClearMemory();
}

void GarbageCollectorManager::OnSceneLoaded(engine::Scene*, engine::LoadSceneMode) { ForceClearMemory(); }

}  // namespace game
