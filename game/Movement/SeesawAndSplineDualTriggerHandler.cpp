/*
 * Runs a two-ended seesaw throw as coroutines started from trigger callbacks. An entry is handled
 * one frame late and stamped with its time. Player 1's entry compares its stamp with player 2's
 * stamp on the partner end and, if player 2 got there first, starts the throw on the partner. The
 * throw and the exit callback share the jumping and inside flags to decide which of them clears
 * the arc's target.
 */
#include "game/Movement/SeesawAndSplineDualTriggerHandler.h"

#include "engine/core/Time.h"
#include "game/Movement/RideScene.h"

namespace game {

void SeesawAndSplineDualTriggerHandler::Awake() {
  player1 = RideScene::Player1();
  player2 = RideScene::Player2();
}

void SeesawAndSplineDualTriggerHandler::PerformAction(engine::GameObject* player) {
  if (player) StartCoroutine(HandleEntry(player));
}

engine::Routine SeesawAndSplineDualTriggerHandler::HandleEntry(engine::Ref<engine::GameObject> player) {
  co_await engine::NextFrame();
  if (!player) co_return;
  if (player == player1) OnPlayer1Entered();
  else if (player == player2) OnPlayer2Entered();
}

void SeesawAndSplineDualTriggerHandler::OnPlayer2Entered() {
  isPlayer2Inside = true;
  player2EntryTime = engine::Time::time();
  if (projectileMover) projectileMover->transformToMove = player2->transform();
  RideScene::TiltBoard(_balancingPlatform.Get(), _platformRotation, kBoardSeconds);
}

void SeesawAndSplineDualTriggerHandler::OnPlayer1Entered() {
  isPlayer1Inside = true;
  player1EntryTime = engine::Time::time();
  SeesawAndSplineDualTriggerHandler* y = otherTrigger.Get();
  // The test against 0 rejects the -1 of an empty end, and equal stamps do not throw. With player
  // 2 stamped at 3.0 and player 1 at 4.2, the throw starts.
  if (y && y->player2EntryTime > 0.f && y->player2EntryTime < player1EntryTime) {
    // Started on the partner, so the partner's own flags, camera and arc mover are used.
    y->StartCoroutine(y->ThrowSequence());
    RideScene::SetActive(IndicatorObject.Get(), false);
  }
  RideScene::TiltBoard(_balancingPlatform.Get(), _platformRotation, kBoardSeconds);
}

engine::Routine SeesawAndSplineDualTriggerHandler::ThrowSequence() {
  if (isPlayer2Jumping) co_return;
  isPlayer2Jumping = true;
  RideScene::SetActive(_camera.Get(), true);
  co_await engine::WaitForSeconds(kLaunchDelay);
  if (projectileMover && projectileMover->transformToMove) {
    StartCoroutine(projectileMover->MoveInArc());
    RideScene::PlayBigJump();
  }
  co_await engine::WaitForSeconds(kThrowShot);
  RideScene::SetActive(_camera.Get(), false);
  isPlayer2Jumping = false;
  // An exit during the shot left the target in place, so it is cleared here unless player 2 is
  // back inside.
  if (!isPlayer2Inside && projectileMover) projectileMover->transformToMove.Reset();
}

void SeesawAndSplineDualTriggerHandler::PerformActionOnExit(engine::GameObject* player) {
  if (!player) return;
  if (player == player1.Get()) {
    isPlayer1Inside = false;
    player1EntryTime = -1.f;
  } else if (player == player2.Get()) {
    isPlayer2Inside = false;
    player2EntryTime = -1.f;
    if (!isPlayer2Jumping && projectileMover) projectileMover->transformToMove.Reset();
  }
}

void SeesawAndSplineDualTriggerHandler::Bind(engine::ClassBinder<SeesawAndSplineDualTriggerHandler>& b) {
  using S = SeesawAndSplineDualTriggerHandler;
  b.Field("inputAction", &S::inputAction)
      .Field("playerSelection", &S::playerSelection)
      .Field("IndicatorObject", &S::IndicatorObject)
      .Field("_balancingPlatform", &S::_balancingPlatform)
      .Field("_platformRotation", &S::_platformRotation)
      .Field("_camera", &S::_camera)
      .Field("projectileMover", &S::projectileMover)
      .Field("otherTrigger", &S::otherTrigger)
      .Method("ThrowSequence", &S::ThrowSequence);
}

}  // namespace game
