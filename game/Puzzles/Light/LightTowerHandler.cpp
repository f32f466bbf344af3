#include "game/Puzzles/Light/LightTowerHandler.h"

#include "game/Puzzles/Mechanical/BlockButtonTrigger.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void LightTowerHandler::CheckTowerLightEnable() {
  for (const auto& button : blockbuttonTrigger)
    if (!button || !button->canBlockMatch) return;
  EnableTowerLight();
}

void LightTowerHandler::EnableTowerLight() {
  if (temp) return;
  temp = true;
  StartCoroutine(TowerShot());
}

engine::Routine LightTowerHandler::TowerShot() {
  co_await engine::WaitForSeconds(2.f);
  PuzzleSteps::StopSound();
  PuzzleSteps::SetActive(virtualCamera, true);
  PuzzleSteps::BeginCutscene();
  co_await engine::WaitForSeconds(1.f);
  if (towerLight) towerLight->Play();
  PuzzleSteps::PlaySound("Tower Generate", 1.f);
  co_await engine::WaitForSeconds(7.f);
  PuzzleSteps::EndCutscene(virtualCamera);
  PuzzleSteps::SetActive(IndicatorObject, true);
  PuzzleSteps::SendMilestone("_Objective_3_TowerLightEnable");
}

void LightTowerHandler::Bind(engine::ClassBinder<LightTowerHandler>& b) {
  using T = LightTowerHandler;
  b.Field("blockbuttonTrigger", &T::blockbuttonTrigger)
      .Field("virtualCamera", &T::virtualCamera)
      .Field("IndicatorObject", &T::IndicatorObject)
      .Field("towerLight", &T::towerLight)
      .Field("temp", &T::temp)
      .Method("CheckTowerLightEnable", &T::CheckTowerLightEnable)
      .Method("EnableTowerLight", &T::EnableTowerLight);
}

}  // namespace game
