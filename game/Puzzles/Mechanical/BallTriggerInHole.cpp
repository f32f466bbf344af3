/*
 * Plays the end of the maze as one routine. PerformAction hides the reset button and starts Goal,
 * which stops the ball, the board and the hand IK before its first wait. Three waits then space
 * out the camera turn, the rising stairs and the return of control, about 8.5 seconds in all. Most
 * of the scene references are tested before use, so a missing one skips its own step and the
 * sequence goes on.
 */
#include "game/Puzzles/Mechanical/BallTriggerInHole.h"

#include "engine/anim/BodyIK.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Mechanical/MazeIKPointDiscover.h"
#include "game/Puzzles/Mechanical/TiltMazePuzzle.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

// The reset button goes first, so the maze can't be reset from it while the ending runs.
void BallTriggerInHole::PerformAction(engine::GameObject* obj) {
  GameplayUIStateManager* ui = TrapSteps::UI();
  if (ui && ui->cutscenePanel && ui->cutscenePanel->_resetButton)
    ui->cutscenePanel->_resetButton->gameObject()->SetActive(false);
  StartCoroutine(Goal(engine::Ref<engine::GameObject>(obj)));
}

engine::Routine BallTriggerInHole::Goal(engine::Ref<engine::GameObject> ball) {
  PuzzleSteps::SetActive(ball, false);
  for (const auto& point : mazeIKPointDiscovers)
    if (point) point->gameObject()->SetActive(false);
  // Switched off before the first wait, so this collider can't set off the ending a second time.
  if (sphereCollider) sphereCollider->SetEnabled(false);
  if (tiltPuzzle) tiltPuzzle->SetEnabled(false);
  PlayerStateManager* players = TrapSteps::Players();
  // Both players are covered, not just the controlled one, and a player without body IK is passed
  // over.
  if (players)
    for (PlayerData* data : {&players->player1Data, &players->player2Data})
      if (data->fullBodyBipedIK) data->fullBodyBipedIK->SetEnabled(false);
  GameplayUIStateManager* ui = TrapSteps::UI();
  if (ui && ui->gameplayUIPanel && ui->gameplayUIPanel->ControlChangeButton)
    ui->gameplayUIPanel->ControlChangeButton->SetInteractable(true);
  if (players && players->CurrentPlayer())
    Utilities::FreezCharacterMovement(players->CurrentPlayer()->gameObject(), true);
  co_await engine::WaitForSecondsRealtime(1.f);
  if (mazeViewCamera) {
    engine::Transform* view = mazeViewCamera->transform();
    // The second vector is a position, not a rotation: it goes to LocalMove once the turn is done.
    // It is copied into the callback, which therefore doesn't reach back into this object.
    engine::TransformTweens::LocalRotate(view, rotateMazeCameraPoint1, 2.f).OnComplete([view, to = rotateMazeCameraPoint2] {
      engine::TransformTweens::LocalMove(view, to, 1.5f);
    });
  }
  // Shorter than the camera's 2 + 1.5 seconds, so at normal time scale the stairs start about a
  // second before the camera comes to rest.
  co_await engine::WaitForSecondsRealtime(2.5f);
  PuzzleSteps::SetActive(particleEffects, true);
  PuzzleSteps::PlaySound("DraggingStone", 1.f, 1.f, true);
  if (mazePuzzleStairs) engine::TransformTweens::LocalMoveY(mazePuzzleStairs->transform(), kStairsHeight, kStairsSeconds);
  // Uses the same constant as the stairs tween; change one without the other and the camera could
  // go off before the stairs are up.
  co_await engine::WaitForSecondsRealtime(kStairsSeconds);
  PuzzleSteps::SetActive(mazeViewCamera, false);
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
  if (players && players->BirdNavMeshFollwer) players->BirdNavMeshFollwer->gameObject()->SetActive(true);
  PuzzleSteps::SendMilestone("_Objective_3_MazePuzzle");
}

void BallTriggerInHole::Bind(engine::ClassBinder<BallTriggerInHole>& b) {
  using B = BallTriggerInHole;
  BindInteractive(b);
  // Both camera vectors can be set through the binder, while the stairs' height and duration are
  // fixed constants.
  b.Field("mazeViewCamera", &B::mazeViewCamera)
      .Field("mazePuzzleStairs", &B::mazePuzzleStairs)
      .Field("particleEffects", &B::particleEffects)
      .Field("tiltPuzzle", &B::tiltPuzzle)
      .Field("mazeIKPointDiscovers", &B::mazeIKPointDiscovers)
      .Field("sphereCollider", &B::sphereCollider)
      .Field("rotateMazeCameraPoint1", &B::rotateMazeCameraPoint1)
      .Field("rotateMazeCameraPoint2", &B::rotateMazeCameraPoint2);
}

}  // namespace game
