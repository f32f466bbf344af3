/*
 * Plays a lit plate's response as one coroutine with two timed waits. The emitter count goes up at
 * the start, but the beam puzzle is asked to check it only after the camera shot, about four
 * seconds later. The cutscene is ended before that check, and the pulleys of engaged wheel cars
 * are stopped last.
 */
#include "game/Puzzles/Light/StatuePlateHandler.h"

#include "engine/physics/BoxCollider.h"
#include "game/Movement/PullyRotatorController.h"
#include "game/Puzzles/Light/LightSteps.h"
#include "game/Puzzles/Light/WheelCarHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

engine::Routine StatuePlateHandler::DoAction() {
  engine::Ref<StatuePlateHandler> self(this);
  if (lightBeamPuzzleHandler) lightBeamPuzzleHandler->LightEmitCount += 1;
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  PuzzleSteps::BeginCutscene();
  PuzzleSteps::SetActive(virtualCamera, true);
  co_await engine::WaitForSeconds(2.f);
  // The plate may be destroyed during either wait, and its fields must not be touched after that.
  if (!self) co_return;
  if (plateAnimation) plateAnimation->SetEnabled(true);
  co_await engine::WaitForSeconds(2.f);
  if (!self) co_return;
  if (plateAnimation) plateAnimation->SetEnabled(false);
  PuzzleSteps::EndCutscene(virtualCamera);
  if (lightBeamPuzzleHandler) lightBeamPuzzleHandler->CheckLightBeamEmitterCount();
  for (const auto& car : wheelCars) {
    WheelCarHandler* handler = car ? car->GetComponent<WheelCarHandler>() : nullptr;
    if (!handler || !handler->isCarEngage) continue;
    for (const auto& rotator : handler->RotatorObject) {
      if (!rotator) continue;
      // The disable routine is started through StartOnHub and not on the pulley, because the
      // pulley's object is deactivated right after.
      if (auto* pulley = rotator->GetComponent<PullyRotatorController>())
        LightSteps::StartOnHub(pulley->PullyControllerDisable(LightSteps::PlayerOf(pulley->PlayerTriggerAction())));
      rotator->SetActive(false);
    }
  }
}

void StatuePlateHandler::Bind(engine::ClassBinder<StatuePlateHandler>& b) {
  using S = StatuePlateHandler;
  b.Field("virtualCamera", &S::virtualCamera)
      .Field("plateAnimation", &S::plateAnimation)
      .Field("lightBeamPuzzleHandler", &S::lightBeamPuzzleHandler)
      .Field("wheelCars", &S::wheelCars);
}

}  // namespace game
