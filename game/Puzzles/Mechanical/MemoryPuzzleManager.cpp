/*
 * Carries out one stage's effects on scene objects; countIndex and _nextbridgeEnable are bound
 * here for the scene, but none of these methods reads or changes them.
 */
#include "game/Puzzles/Mechanical/MemoryPuzzleManager.h"

#include "game/Puzzles/Mechanical/SpearHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void MemoryPuzzleManager::OnEnableNextBridge() {
  // A stage without a next group stays silent too, since the return comes before the sound.
  if (!_nextBridgeGroup) return;
  PuzzleSteps::PlaySound("platform_sound", 0.5f);
  _nextBridgeGroup->SetActive(true);
}

void MemoryPuzzleManager::LaunchSpears() {
  // An empty slot or a holder without a SpearHandler is skipped, so a gap in the list does not
  // hold back the remaining spears.
  for (const auto& holder : SpearsHolder)
    if (auto* spears = holder ? holder->GetComponent<SpearHandler>() : nullptr) spears->LaunchAll();
}

void MemoryPuzzleManager::ResetSpears() {
  for (const auto& holder : SpearsHolder)
    if (auto* spears = holder ? holder->GetComponent<SpearHandler>() : nullptr) spears->ResetAll();
}

void MemoryPuzzleManager::Bind(engine::ClassBinder<MemoryPuzzleManager>& b) {
  using M = MemoryPuzzleManager;
  b.Field("_nextBridgeGroup", &M::_nextBridgeGroup)
      .Field("countIndex", &M::countIndex)
      .Field("SpearsHolder", &M::SpearsHolder)
      .Field("_nextbridgeEnable", &M::_nextbridgeEnable)
      .Method("OnEnableNextBridge", &M::OnEnableNextBridge);
}

}  // namespace game
