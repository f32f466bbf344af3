/*
 * Plays the laser puzzle's ending as one coroutine whose waits space out camera, particles, doors
 * and exit, entered through a one-time latch in Reached() or directly through EmitLight().
 */
#include "game/Puzzles/Light/FinalLightSource.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void FinalLightSource::Reached() {
  if (reached_) return;
  // Set before the coroutine starts, so arrivals during its waits already return above.
  reached_ = true;
  StartCoroutine(PuzzleCompleted());
}

void FinalLightSource::EmitLight() { StartCoroutine(PuzzleCompleted()); }

engine::Routine FinalLightSource::PuzzleCompleted() {
  co_await engine::WaitForSeconds(2.f);
  PuzzleSteps::SetActive(_vCamera, true);
  co_await engine::WaitForSeconds(0.65f);
  PuzzleSteps::SetActive(_particleEffect, true);
  co_await engine::WaitForSeconds(2.5f);
  // The doors start 5.15 s in: 2 + 0.65 + 2.5.
  PlayClip(_leftDoor);
  PlayClip(_rightDoor);
  // Only the mesh is hidden; the object stays active for the steps still to run.
  if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
  co_await engine::WaitForSeconds(1.5f);
  PuzzleSteps::SetActive(_vCamera, false);
  PuzzleSteps::OpenLevelExit();
  PuzzleSteps::SendMilestone("_Objective_4_LaserBoxPuzzle");
}

void FinalLightSource::Bind(engine::ClassBinder<FinalLightSource>& b) {
  using F = FinalLightSource;
  b.Field("_vCamera", &F::_vCamera)
      .Field("_particleEffect", &F::_particleEffect)
      .Field("_leftDoor", &F::_leftDoor)
      .Field("_rightDoor", &F::_rightDoor)
      .Method("EmitLight", &F::EmitLight);
}

}  // namespace game
