#include "game/Puzzles/Mechanical/SwapSoundPlateHandler.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"

namespace game {

namespace {

void PlayClip(const engine::Ref<engine::GameObject>& door, const char* id) {
  if (!door) return;
  if (auto* clip = door->GetComponent<engine::TweenClip>()) clip->PlayById(id);
}

}  // namespace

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

engine::Routine SwapSoundPlateHandler::OpenDoors() {
  if (doorCamera) doorCamera->SetActive(true);
  if (auto hub = FiniteStateHandler::instance) hub->OnClickCutscenePanelEnable();
  co_await engine::WaitForSeconds(1.f);
  PlayClip(leftDoor, "DL");
  PlayClip(rightDoor, "DR");
  co_await engine::WaitForSeconds(1.f);
  if (LevelHandler* level = CurrentLevel(); level && level->levelCompletionTrigger)
    level->levelCompletionTrigger->SetActive(true);
  if (auto hub = FiniteStateHandler::instance) hub->OnClickPlayerControlEnable();
  if (doorCamera) doorCamera->SetActive(false);
}

void SwapSoundPlateHandler::Bind(engine::ClassBinder<SwapSoundPlateHandler>& b) {
  using H = SwapSoundPlateHandler;
  b.Field("leftDoor", &H::leftDoor)
      .Field("rightDoor", &H::rightDoor)
      .Field("doorCamera", &H::doorCamera)
      .Field("objectsToSwap", &H::objectsToSwap)
      .Field("swapingPlateHandler", &H::swapingPlateHandler)
      .Field("isCompleted", &H::isCompleted)
      .Method("CheckLevelComplete", &H::CheckLevelComplete);
}

}  // namespace game
