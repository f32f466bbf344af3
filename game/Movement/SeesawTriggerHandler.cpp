/*
 * Tilts the board on entry and loads player 2 into the arc mover once the frame ends; the exit
 * callback unloads it. FlipJumpWithSpline needs that loaded target, so a call before the load or
 * after the unload does nothing.
 */
#include "game/Movement/SeesawTriggerHandler.h"

#include "game/Movement/RideScene.h"

namespace game {

void SeesawTriggerHandler::PerformAction(engine::GameObject* player) {
  RideScene::TiltBoard(_balancingPlatform.Get(), _platformRotation, kBoardSeconds);
  StartCoroutine(SetTargetAtEndOfFrame(player));
}

engine::Routine SeesawTriggerHandler::SetTargetAtEndOfFrame(engine::Ref<engine::GameObject> player) {
  co_await engine::WaitForEndOfFrame();
  // Other players still tilt the board on entry, but they leave the target alone.
  if (player && player.Get() == RideScene::Player2() && projectileMover)
    projectileMover->transformToMove = player->transform();
}

void SeesawTriggerHandler::PerformActionOnExit(engine::GameObject* player) {
  // While the flag is set the target survives player 2's exit, so a throw that is pending or in
  // flight keeps its object.
  if (!player || player != RideScene::Player2() || canTargetbeNull) return;
  if (projectileMover) projectileMover->transformToMove.Reset();
}

void SeesawTriggerHandler::FlipJumpWithSpline() {
  if (!projectileMover || !projectileMover->transformToMove) return;
  StartCoroutine(projectileMover->MoveInArc());
  RideScene::PlayBigJump();
}

void SeesawTriggerHandler::Bind(engine::ClassBinder<SeesawTriggerHandler>& b) {
  using S = SeesawTriggerHandler;
  b.Field("inputAction", &S::inputAction)
      .Field("playerSelection", &S::playerSelection)
      .Field("projectileMover", &S::projectileMover)
      .Field("_balancingPlatform", &S::_balancingPlatform)
      .Field("_platformRotation", &S::_platformRotation)
      .Field("canTargetbeNull", &S::canTargetbeNull)
      .Method("FlipJumpWithSpline", &S::FlipJumpWithSpline);
}

}  // namespace game
