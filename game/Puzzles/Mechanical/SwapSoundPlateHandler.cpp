/*
 * Swaps neighbouring plates and compares their order with the target list. SwapObjects changes the
 * list at once while tweens carry the objects, and refreshes isCompleted without opening anything.
 * The doors open only through CheckLevelComplete, which tests the order afresh.
 */
#include "game/Puzzles/Mechanical/SwapSoundPlateHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

// Across to where the other stands, keeping its own depth, then in along z.
void CrossOver(engine::GameObject* plate, const engine::Vector3& from, const engine::Vector3& to) {
  // Keeping the starting z during the crossing holds two plates at different depths apart; the
  // second tween starts when the first completes.
  engine::Transform* t = plate->transform();
  engine::TransformTweens::Move(t, {to.x, to.y, from.z}, SwapSoundPlateHandler::kCrossSeconds).OnComplete([t, to] {
    engine::TransformTweens::Move(t, to, SwapSoundPlateHandler::kCloseInSeconds);
  });
}

}  // namespace

void SwapSoundPlateHandler::SwapObjects(int triggerIndex) {
  int n = static_cast<int>(objectsToSwap.size());
  if (n <= 1) return;
  // The double modulo also brings negative indexes into range: with n = 4, -1 gives 3, whose
  // neighbour j wraps to 0.
  int i = ((triggerIndex % n) + n) % n;
  int j = (i + 1) % n;
  engine::Ref<engine::GameObject> a = objectsToSwap[i], b = objectsToSwap[j];
  if (!a || !b) return;
  // Both positions are read before either tween starts, so each plate aims at the other's starting
  // place.
  engine::Vector3 pa = a->transform()->position(), pb = b->transform()->position();
  CrossOver(a.Get(), pa, pb);
  CrossOver(b.Get(), pb, pa);
  objectsToSwap[i] = b;
  objectsToSwap[j] = a;
  IsObjectsInCorrectOrder();
  engine::Log::Info("Swapped " + a->name() + " with " + b->name());
}

// Compares object identity slot by slot and stores the result in isCompleted; two empty lists
// count as correct.
bool SwapSoundPlateHandler::IsObjectsInCorrectOrder() {
  if (objectsToSwap.size() != swapingPlateHandler.size()) {
    engine::Log::Warning("Mismatch in list lengths.");
    isCompleted = false;
    return false;
  }
  for (size_t i = 0; i < objectsToSwap.size(); ++i)
    if (objectsToSwap[i].Get() != swapingPlateHandler[i].Get()) {
      isCompleted = false;
      return false;
    }
  isCompleted = true;
  return true;
}

void SwapSoundPlateHandler::CheckLevelComplete() {
  if (IsObjectsInCorrectOrder()) StartCoroutine(OpenDoors());
}

// Gives the camera a second before the door clips start and the clips another before the exit
// opens and the cutscene ends.
engine::Routine SwapSoundPlateHandler::OpenDoors() {
  PuzzleSteps::SetActive(doorCamera, true);
  PuzzleSteps::BeginCutscene();
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::PlayClip(leftDoor, "DL");
  PuzzleSteps::PlayClip(rightDoor, "DR");
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::OpenLevelExit();
  PuzzleSteps::EndCutscene(doorCamera);
}

void SwapSoundPlateHandler::Bind(engine::ClassBinder<SwapSoundPlateHandler>& b) {
  using H = SwapSoundPlateHandler;
  b.Field("leftDoor", &H::leftDoor)
      .Field("rightDoor", &H::rightDoor)
      .Field("doorCamera", &H::doorCamera)
      .Field("objectsToSwap", &H::objectsToSwap)
      .Field("swapingPlateHandler", &H::swapingPlateHandler)
      .Field("isCompleted", &H::isCompleted)
      .Method("CheckLevelComplete", &H::CheckLevelComplete)
      .Method("SwapObjects", &H::SwapObjects);
}

}  // namespace game
