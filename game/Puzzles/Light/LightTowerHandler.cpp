/*
 * Runs a one-time tower sequence gated by a set of block buttons. CheckTowerLightEnable does no
 * waiting of its own: it tests the buttons at the moment it is called and passes on to
 * EnableTowerLight, which can also be called directly. Both routes meet at the temp flag, and the
 * TowerShot coroutine then does the timed work between BeginCutscene and EndCutscene.
 */
#include "game/Puzzles/Light/LightTowerHandler.h"

#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Puzzles/Light/TowerLightController.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void LightTowerHandler::CheckTowerLightEnable() {
  // A null entry counts as a button without its block and keeps the tower off; an empty list
  // passes at once.
  for (const auto& button : blockbuttonTrigger)
    if (!button || !button->canBlockMatch) return;
  EnableTowerLight();
}

void LightTowerHandler::EnableTowerLight() {
  // Nothing here clears temp again, so later calls from either route start no second shot.
  if (temp) return;
  StartCoroutine(TowerShot());
  temp = true;
}

engine::Routine LightTowerHandler::TowerShot() {
  co_await engine::WaitForSeconds(2.f);
  PuzzleSteps::StopSound();
  PuzzleSteps::SetActive(virtualCamera, true);
  PuzzleSteps::BeginCutscene();
  co_await engine::WaitForSeconds(1.f);
  for (const auto& handle : Handles) {
    if (!handle) continue;
    PlayClip(handle.Get());
    if (auto* controller = handle->GetComponent<TowerLightController>()) controller->SetEnabled(true);
    if (auto* box = handle->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  }
  PlayClip(towerLight.Get());
  PuzzleSteps::PlaySound("Tower Generate", 1.f);
  // The camera stays on for 1 + 7 = 8 s in total.
  co_await engine::WaitForSeconds(7.f);
  PuzzleSteps::SetActive(virtualCamera, false);
  PuzzleSteps::SetActive(IndicatorObject, true);
  PuzzleSteps::EndCutscene();
  PuzzleSteps::SendMilestone("_Objective_3_TowerLightEnable");
  if (canUseAsInteraction) PuzzleSteps::SetActive(laserBeam, true);
}

void LightTowerHandler::Bind(engine::ClassBinder<LightTowerHandler>& b) {
  using L = LightTowerHandler;
  b.Field("blockbuttonTrigger", &L::blockbuttonTrigger)
      .Field("virtualCamera", &L::virtualCamera)
      .Field("IndicatorObject", &L::IndicatorObject)
      .Field("Handles", &L::Handles)
      .Field("towerLight", &L::towerLight)
      .Field("canUseAsInteraction", &L::canUseAsInteraction)
      .Field("laserBeam", &L::laserBeam)
      .Field("temp", &L::temp)
      .Method("CheckTowerLightEnable", &L::CheckTowerLightEnable)
      .Method("EnableTowerLight", &L::EnableTowerLight);
}

}  // namespace game
