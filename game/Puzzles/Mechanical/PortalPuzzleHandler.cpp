/*
 * Checks each door entry against the next expected id and tells the door how to let the player
 * out. currentIndex holds the progress: a correct entry raises it, a wrong one returns it to 0 and
 * resets the doors. Once the last id is matched, puzzleComplete keeps EnableAllColliders from
 * opening the doors until ResetPuzzle clears it.
 */
#include "game/Puzzles/Mechanical/PortalPuzzleHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Puzzles/Mechanical/PortalDoorTrigger.h"

namespace game {

void PortalPuzzleHandler::HandleDoorEntry(int enteredID, PortalDoorTrigger* door, engine::GameObject* playerObject) {
  if (!player) player = playerObject;
  if (!door) return;
  // The range test comes first, so an empty or used-up sequence makes an entry wrong instead of
  // reading past the end. With {2, 0, 1} and currentIndex 1, door 0 is correct and the index
  // becomes 2, still below 3, so the entry is not the final one.
  bool correct = currentIndex < static_cast<int>(correctSequence.size()) && enteredID == correctSequence[currentIndex];
  if (!correct) {
    ResetPuzzle();
    door->HandleDoorLogic(false, false, nullptr);
    return;
  }
  ++currentIndex;
  if (currentIndex < static_cast<int>(correctSequence.size())) {
    // The exit is drawn before HandleDoorLogic sets the entered door's flag, which is why that
    // door has to be excluded by id.
    door->HandleDoorLogic(true, false, GetRandomIncorrectDoor(enteredID));
    return;
  }
  puzzleComplete = true;
  DisableAllColliders();
  door->HandleDoorLogic(true, true, nullptr);
  engine::Log::Info("🎯 Puzzle Completed!");
}

PortalDoorTrigger* PortalPuzzleHandler::GetRandomIncorrectDoor(int excludeID) {
  std::vector<PortalDoorTrigger*> candidates;
  for (const auto& door : doorTriggers)
    if (door && door->DoorID() != excludeID && !door->IsCorrectlyEntered) candidates.push_back(door.Get());
  if (candidates.empty()) return nullptr;
  return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

void PortalPuzzleHandler::ResetPuzzle() {
  currentIndex = 0;
  puzzleComplete = false;
  for (const auto& door : doorTriggers)
    if (door) door->ResetDoor();
}

void PortalPuzzleHandler::DisableAllColliders() { SetColliders(false); }

void PortalPuzzleHandler::EnableAllColliders() {
  if (!puzzleComplete) SetColliders(true);
}

void PortalPuzzleHandler::SetColliders(bool on) {
  for (const auto& box : AllColliders)
    if (box) box->SetEnabled(on);
}

void PortalPuzzleHandler::Bind(engine::ClassBinder<PortalPuzzleHandler>& b) {
  using P = PortalPuzzleHandler;
  // The remembered player is not bound; HandleDoorEntry fills it at run time.
  b.Field("correctSequence", &P::correctSequence)
      .Field("doorTriggers", &P::doorTriggers)
      .Field("finalExitTransform", &P::finalExitTransform)
      .Field("finalExitPath", &P::finalExitPath)
      .Field("VirtualCamera", &P::VirtualCamera)
      .Field("AllColliders", &P::AllColliders)
      .Field("currentIndex", &P::currentIndex)
      .Field("puzzleComplete", &P::puzzleComplete);
}

}  // namespace game
