/*
 * Chooses on landing between a plain tilt and a throw. For a throw it sets the partner's hold flag
 * and starts two independent coroutines: one shows the camera and releases the hold after 2.5
 * seconds, the other waits 0.25 seconds, tilts the board and fires the partner's arc.
 */
#include "game/Movement/SplineMoverTriggerHandler.h"

#include "game/Movement/RideScene.h"

namespace game {

void SplineMoverTriggerHandler::PerformAction(engine::GameObject* player) {
  SeesawTriggerHandler* partner = seesawTriggerHandler.Get();
  const bool loaded = partner && partner->projectileMover && partner->projectileMover->transformToMove;
  if (!loaded || !player || player != RideScene::Player1()) {
    RideScene::TiltBoard(_balancingPlatform.Get(), _platformRotation, kBoardSeconds);
    return;
  }
  // Set before either coroutine starts, so player 2 leaving during the launch delay does not clear
  // the target that Throw needs.
  partner->canTargetbeNull = true;
  StartCoroutine(CameraSequence());
  StartCoroutine(Throw());
}

engine::Routine SplineMoverTriggerHandler::CameraSequence() {
  RideScene::SetActive(_camera.Get(), true);
  co_await engine::WaitForSeconds(kThrowShot);
  RideScene::SetActive(_camera.Get(), false);
  // From here on, player 2 leaving the partner end clears the target again.
  if (seesawTriggerHandler) seesawTriggerHandler->canTargetbeNull = false;
}

engine::Routine SplineMoverTriggerHandler::Throw() {
  co_await engine::WaitForSeconds(kLaunchDelay);
  RideScene::TiltBoard(_balancingPlatform.Get(), _platformRotation, kThrowBoardSeconds);
  if (seesawTriggerHandler) seesawTriggerHandler->FlipJumpWithSpline();
}

void SplineMoverTriggerHandler::Bind(engine::ClassBinder<SplineMoverTriggerHandler>& b) {
  using S = SplineMoverTriggerHandler;
  b.Field("inputAction", &S::inputAction)
      .Field("playerSelection", &S::playerSelection)
      .Field("_balancingPlatform", &S::_balancingPlatform)
      .Field("_platformRotation", &S::_platformRotation)
      .Field("_camera", &S::_camera)
      .Field("seesawTriggerHandler", &S::seesawTriggerHandler);
}

}  // namespace game
