/*
 * Runs a passage through a door as two coroutines with an immediate decision between them.
 * PerformAction starts Enter, which walks the player in and calls the puzzle handler; the handler
 * answers by calling HandleDoorLogic on the same door, which picks the exit and starts ComeOut.
 * ComeOut takes the player from the handler, not from Enter, so the handler must have stored it
 * before HandleDoorLogic runs. Enter turns colliders and gameplay UI off and the virtual camera
 * on, and ComeOut reverses this, so the two have to stay matched.
 */
#include "game/Puzzles/Mechanical/PortalDoorTrigger.h"

#include "engine/character/CharacterMotor.h"
#include "engine/character/SplineMover.h"
#include "engine/core/Log.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/Mechanical/PortalPuzzleHandler.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

// Null when there is no player data or its mover reference is empty; Walk and StopWalk then do
// nothing.
engine::SplineMover* MoverOf(engine::GameObject* player) {
  PlayerData* data = PuzzleSteps::DataOf(player);
  return data ? data->splineMover.Get() : nullptr;
}

// The path goes in before the mover is enabled, because StopWalk may have left the path of the
// previous walk in it.
void Walk(engine::GameObject* player, engine::WaypointPath* path) {
  if (engine::SplineMover* mover = MoverOf(player)) {
    mover->SetPath(path);
    mover->SetEnabled(true);
  }
}

void StopWalk(engine::GameObject* player, bool clearPath) {
  if (engine::SplineMover* mover = MoverOf(player)) {
    if (clearPath) mover->ClearPath();
    mover->SetEnabled(false);
  }
}

}  // namespace

void PortalDoorTrigger::PerformAction(engine::GameObject* player) {
  // Nothing in this class turns this collider on again. That happens through the handler's
  // EnableAllColliders, so the collider has to be listed in AllColliders for the door to work a
  // second time.
  if (doorCollider) doorCollider->SetEnabled(false);
  StartCoroutine(Enter(engine::Ref<engine::GameObject>(player)));
}

// Holds the player as a Ref and calls Get() again after each wait instead of keeping a raw pointer
// across it. The camera has one second before the walk starts, and the walk has one second before
// the handler is asked, so the decision falls about 2 s after entry.
engine::Routine PortalDoorTrigger::Enter(engine::Ref<engine::GameObject> player) {
  if (PlayerData* data = PuzzleSteps::DataOf(player.Get()); data && data->motor) data->motor->Stop();
  if (puzzleHandler) {
    PuzzleSteps::SetActive(puzzleHandler->VirtualCamera, true);
    puzzleHandler->DisableAllColliders();
  }
  if (GameplayUIStateManager* ui = TrapSteps::UI()) ui->DisableGameplayUI();
  co_await engine::WaitForSeconds(kStepSeconds);
  Walk(player.Get(), enterPath.Get());
  co_await engine::WaitForSeconds(kStepSeconds);
  if (puzzleHandler) puzzleHandler->HandleDoorEntry(doorID, this, player.Get());
}

// The exit depends on the flags in order: a wrong entry ignores isFinal and teleportToDoor, and a
// final one ignores teleportToDoor. Setting IsCorrectlyEntered also takes this door out of later
// draws for an exit door.
void PortalDoorTrigger::HandleDoorLogic(bool isCorrect, bool isFinal, PortalDoorTrigger* teleportToDoor) {
  IsCorrectlyEntered = isCorrect;
  if (mirrorMesh) mirrorMesh->SetMaterial(isCorrect ? greenMaterial.Get() : redMaterial.Get());
  SetPortalColor(isCorrect ? greenColor : redColor);
  if (!isCorrect) {
    StartCoroutine(ComeOut(doorTransform, exitPath, true, false));
  } else if (isFinal) {
    if (puzzleHandler)
      StartCoroutine(ComeOut(puzzleHandler->finalExitTransform, puzzleHandler->finalExitPath, false, true));
  } else if (teleportToDoor) {
    StartCoroutine(ComeOut(teleportToDoor->doorTransform, teleportToDoor->exitPath, false, false));
  } else {
    // No door is left to come out of: out of this one again, the order reached so far kept.
    engine::Log::Warning("[PortalDoorTrigger] No free exit door after door {0}; the player comes back out of it.",
                         doorID);
    StartCoroutine(ComeOut(doorTransform, exitPath, true, false));
  }
}

// Takes about 4 s: 1 s standing at the exit, 2 s of walking, camera off, then 1 s more before the
// controls return. With hide the player vanishes where it stands and is moved just before it
// reappears; without it the player is moved at once.
engine::Routine PortalDoorTrigger::ComeOut(engine::Ref<engine::Transform> at, engine::Ref<engine::WaypointPath> path,
                                           bool hide, bool final) {
  engine::Ref<engine::GameObject> player(puzzleHandler ? puzzleHandler->GetPlayer() : nullptr);
  auto place = [&] {
    if (player && at) player->transform()->SetPositionAndRotation(at->position(), at->rotation());
  };
  // The mover is still enabled from the walk in and has to stop before the player is placed
  // elsewhere. Its path can stay, since Walk below replaces it.
  StopWalk(player.Get(), false);
  if (hide) PuzzleSteps::SetActive(player, false);
  else place();
  co_await engine::WaitForSeconds(kStepSeconds);
  if (hide) {
    place();
    PuzzleSteps::SetActive(player, true);
  }
  Walk(player.Get(), path.Get());
  co_await engine::WaitForSeconds(kWalkOutSeconds);
  if (puzzleHandler) PuzzleSteps::SetActive(puzzleHandler->VirtualCamera, false);
  co_await engine::WaitForSeconds(kStepSeconds);
  if (GameplayUIStateManager* ui = TrapSteps::UI()) ui->EnableGameplayUI();
  StopWalk(player.Get(), final);
  // Colliders come back last, once the walk out is over, so the player does not set off a door
  // while still leaving it. After the final exit they stay off.
  if (!final && puzzleHandler) puzzleHandler->EnableAllColliders();
}

// The handler calls this on its listed doors when the order starts over; clearing the flag makes
// the door available as an exit again.
void PortalDoorTrigger::ResetDoor() {
  IsCorrectlyEntered = false;
  if (mirrorMesh) mirrorMesh->SetMaterial(redMaterial.Get());
  SetPortalColor(redColor);
}

void PortalDoorTrigger::SetPortalColor(const engine::Color& colour) {
  for (const auto& particles : portalParticles)
    if (particles) particles->SetStartColor(colour);
}

void PortalDoorTrigger::Bind(engine::ClassBinder<PortalDoorTrigger>& b) {
  using P = PortalDoorTrigger;
  b.Base<TriggerHandler>();
  BindInteractive(b);
  b.Field("doorID", &P::doorID)
      .Field("doorTransform", &P::doorTransform)
      .Field("enterPath", &P::enterPath)
      .Field("exitPath", &P::exitPath)
      .Field("doorCollider", &P::doorCollider)
      .Field("mirrorMesh", &P::mirrorMesh)
      .Field("redMaterial", &P::redMaterial)
      .Field("greenMaterial", &P::greenMaterial)
      .Field("portalParticles", &P::portalParticles)
      .Field("greenColor", &P::greenColor)
      .Field("redColor", &P::redColor)
      .Field("puzzleHandler", &P::puzzleHandler)
      .Field("IsCorrectlyEntered", &P::IsCorrectlyEntered);
}

}  // namespace game
