/*
 * Plays the finale as one coroutine: it releases the mirror handles, then steps through camera,
 * effects and doors on fixed waits, and ends by opening the exit and closing the cutscene. The
 * handles' own release coroutines run alongside it.
 */
#include "game/Puzzles/Light/MainLaserMirrorHandler.h"

#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Puzzles/Light/LightSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

engine::Routine MainLaserMirrorHandler::DoAction() {
  // The component can be destroyed while the coroutine is suspended, so this reference is tested
  // after each wait before a member is touched.
  engine::Ref<MainLaserMirrorHandler> self(this);
  PuzzleSteps::BeginCutscene();
  engine::GameObject* player1 = LightSteps::Player1();
  for (const auto& handle : LastMirror) {
    if (!handle) continue;
    // The release runs on the handle, not here, and has two waits of 0.1 s; the 0.3 s wait below
    // is longer than both together.
    handle->StartCoroutine(handle->DoActionOnTriggerExit(player1));
    if (auto* box = handle->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  }
  PuzzleSteps::StopSound();
  co_await engine::WaitForSeconds(0.3f);
  if (!self) co_return;
  if (fenceGateTrigger) fenceGateTrigger->IsDoorOpen = true;
  PuzzleSteps::PlaySound("light_emission_cutscene", 0.7f);
  co_await engine::WaitForSeconds(0.4f);
  if (!self) co_return;
  PuzzleSteps::SetActive(levelCompletionDoorCamera, true);
  co_await engine::WaitForSeconds(0.4f);
  if (!self) co_return;
  PuzzleSteps::SetActive(explosionEffect, true);
  co_await engine::WaitForSeconds(1.6f);
  if (!self) co_return;
  PuzzleSteps::SetActive(ringEffect, true);
  co_await engine::WaitForSeconds(2.f);
  if (!self) co_return;
  // Counted from the start, the camera comes on at 0.7 s, the explosion at 1.1 s, the ring at 2.7
  // s, the doors at 4.7 s and the end at 6.7 s.
  PuzzleSteps::SetActive(laserMirror, false);
  PlayClip(doorLeft);
  PlayClip(doorRight);
  PuzzleSteps::SetActive(explosionEffect, false);
  co_await engine::WaitForSeconds(2.f);
  if (!self) co_return;
  PuzzleSteps::SetActive(levelCompletionDoorCamera, false);
  PuzzleSteps::OpenLevelExit();
  PuzzleSteps::SetActive(beamEmit, false);
  PuzzleSteps::EndCutscene();
}

void MainLaserMirrorHandler::Bind(engine::ClassBinder<MainLaserMirrorHandler>& b) {
  using M = MainLaserMirrorHandler;
  b.Field("explosionEffect", &M::explosionEffect)
      .Field("ringEffect", &M::ringEffect)
      .Field("doorLeft", &M::doorLeft)
      .Field("doorRight", &M::doorRight)
      .Field("levelCompletionDoorCamera", &M::levelCompletionDoorCamera)
      .Field("laserMirror", &M::laserMirror)
      .Field("beamEmit", &M::beamEmit)
      .Field("fenceGateTrigger", &M::fenceGateTrigger)
      .Field("LastMirror", &M::LastMirror);
}

}  // namespace game
