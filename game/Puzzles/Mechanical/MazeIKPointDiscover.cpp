/*
 * Lets two characters take hold of a tilt maze and then starts it. An arrival runs Hold, which
 * fixes the hands to the handles and raises the shared checkerCount; the first goes on to
 * HandOver, the second to StartMaze. StartMaze turns on the maze camera and the tilt script and
 * wires the reset button to ResetBallPosition. An exit frees the hands and lowers the count again.
 */
#include "game/Puzzles/Mechanical/MazeIKPointDiscover.h"

#include "engine/ui/Button.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Mechanical/TiltMazePuzzle.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

int MazeIKPointDiscover::checkerCount = 0;

// The count is static, so enabling one point clears it for all of them.
void MazeIKPointDiscover::OnEnable() { checkerCount = 0; }

void MazeIKPointDiscover::PerformAction(engine::GameObject* player) {
  StartCoroutine(Hold(engine::Ref<engine::GameObject>(player)));
}

void MazeIKPointDiscover::PerformActionOnExit(engine::GameObject* player) {
  Utilities::ResetIK(TrapSteps::IKOf(player));
  --checkerCount;
}

engine::Routine MazeIKPointDiscover::Hold(engine::Ref<engine::GameObject> player) {
  PuzzleSteps::PlaySound("ball_in_hole", 1.f);
  Utilities::FreezCharacterMovement(player.Get(), false);
  Utilities::SetupIK(TrapSteps::IKOf(player.Get()), leftIkHandle.Get(), leftIkHandleElbow.Get(), rightIkHandle.Get(),
                     rightIkHandleElbow.Get(), 1.f, 1.f, 1.f);
  if (player) PuzzleSteps::WalkOnto(player->transform(), playerTransformPosition.Get(), kWalkOnSeconds);
  // The first holder takes the count from 0 to 1 and hands over; the next makes it 2 and starts
  // the maze.
  if (++checkerCount >= 2) {
    PuzzleSteps::BeginCutscene();
    StartCoroutine(StartMaze());
  } else {
    StartCoroutine(HandOver(player));
  }
  // The routine started above acts after 1 second, so at 1.5 seconds its work comes before this
  // object is switched off.
  co_await engine::WaitForSeconds(kHideSeconds);
  gameObject()->SetActive(false);
}

engine::Routine MazeIKPointDiscover::HandOver(engine::Ref<engine::GameObject> player) {
  if (engine::Button* button = SwitchButton()) button->SetInteractable(false);
  co_await engine::WaitForSeconds(kHandOverSeconds);
  // Tested after the wait, so control changes only if this character is still the controlled one.
  if (PuzzleSteps::IsControlled(player.Get()))
    if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickControlChange();
}

engine::Routine MazeIKPointDiscover::StartMaze() {
  co_await engine::WaitForSeconds(kStartSeconds);
  PlayerStateManager* players = TrapSteps::Players();
  if (players && players->BirdNavMeshFollwer) players->BirdNavMeshFollwer->gameObject()->SetActive(false);
  GameplayUIStateManager* ui = TrapSteps::UI();
  if (ui) ui->GyroTutorialEnable();
  PuzzleSteps::SetActive(mazeCam, true);
  if (tiltPuzzleScript) tiltPuzzleScript->SetEnabled(true);
  // Null when the UI, its panel or the button is missing; the maze then starts without a reset
  // button.
  if (engine::Button* reset = ui && ui->cutscenePanel ? ui->cutscenePanel->_resetButton.Get() : nullptr) {
    reset->gameObject()->SetActive(true);
    // Drops earlier handlers, so one click runs one reset.
    reset->onClick.RemoveAllListeners();
    // The handler can outlive this component, so it keeps a reference and tests it before the
    // call.
    engine::Ref<MazeIKPointDiscover> self(this);
    reset->onClick.AddListener([self] {
      if (self) self->ResetBallPosition();
    });
  }
}

void MazeIKPointDiscover::ResetBallPosition() {
  if (tiltPuzzleScript && tiltPuzzleScript->ball && tiltPuzzleScript->resetBallPos)
    tiltPuzzleScript->ball->SetPosition(tiltPuzzleScript->resetBallPos->position());
}

void MazeIKPointDiscover::Bind(engine::ClassBinder<MazeIKPointDiscover>& b) {
  using M = MazeIKPointDiscover;
  BindInteractive(b);
  b.Field("leftIkHandle", &M::leftIkHandle)
      .Field("rightIkHandle", &M::rightIkHandle)
      .Field("leftIkHandleElbow", &M::leftIkHandleElbow)
      .Field("rightIkHandleElbow", &M::rightIkHandleElbow)
      .Field("tiltPuzzleScript", &M::tiltPuzzleScript)
      .Field("mazeCam", &M::mazeCam)
      .Field("playerTransformPosition", &M::playerTransformPosition)
      .Method("ResetBallPosition", &M::ResetBallPosition);
}

}  // namespace game
