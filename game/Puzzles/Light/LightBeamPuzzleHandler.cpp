/*
 * Turns two running counts into two door sequences. Other components raise LightEmitCount or
 * StatueBreakCount and then call the matching check, which does nothing until the count equals its
 * maximum. Full lights switch the emitter off and may run InteractionShot; full statues run
 * StatueFinale. Both sequences are timed routines that bracket their shot with BeginCutscene and
 * EndCutscene.
 */
#include "game/Puzzles/Light/LightBeamPuzzleHandler.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void LightBeamPuzzleHandler::CheckLightBeamEmitterCount() {
  // The caller must raise the count before calling: with a maximum of 3, a count of 2 returns here
  // and 3 goes on.
  if (LightEmitCount != MaxLightsToEmit) return;
  PuzzleSteps::SetActive(rayEmitPoint, false);
  if (UseAsInteraction) StartCoroutine(InteractionShot());
}

void LightBeamPuzzleHandler::CheckStatueBreakCount() {
  if (StatueBreakCount != MaxStatueToBreak) return;
  StartCoroutine(StatueFinale());
  // Logged as the finale is started, not when it ends.
  engine::Log::Info("Puzzle Completion");
}

void LightBeamPuzzleHandler::ShowLightShaftMesh(bool on) {
  if (!lightBeamObject) return;
  if (auto* mesh = lightBeamObject->GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(on);
}

// Counted from the start, the blast comes at 1.5 s, the ring at 3.2 s, the doors at 3.7 s and the
// end at 6.7 s.
engine::Routine LightBeamPuzzleHandler::InteractionShot() {
  PuzzleSteps::BeginCutscene();
  PuzzleSteps::SetActive(levelCompletionVirtualCamera, true);
  co_await engine::WaitForSeconds(1.5f);
  PuzzleSteps::SetActive(BlastParticles, true);
  co_await engine::WaitForSeconds(1.7f);
  PuzzleSteps::SetActive(RingParticles, true);
  co_await engine::WaitForSeconds(0.5f);
  // Only the mesh is hidden here; the whole beam object goes off after the shot has ended.
  ShowLightShaftMesh(false);
  PuzzleSteps::PlayClip(doorLeftTween, "DoorLeft01");
  PuzzleSteps::PlayClip(doorRightTween, "DoorRight01");
  co_await engine::WaitForSeconds(3.f);
  PuzzleSteps::EndCutscene(levelCompletionVirtualCamera);
  PuzzleSteps::SetActive(lightBeamObject, false);
}

engine::Routine LightBeamPuzzleHandler::StatueFinale() {
  co_await engine::WaitForSeconds(2.f);
  PuzzleSteps::BeginCutscene();
  // Stays zero when no timeline is set, so the doors follow without a timeline's wait.
  double duration = 0.0;
  if (puzzleCompletionTimeline) {
    puzzleCompletionTimeline->gameObject()->SetActive(true);
    duration = puzzleCompletionTimeline->duration();
  }
  co_await engine::WaitForSeconds(static_cast<float>(duration));
  if (puzzleCompletionTimeline) puzzleCompletionTimeline->gameObject()->SetActive(false);
  PuzzleSteps::SetActive(lightBeamObject, false);
  PuzzleSteps::SetActive(levelCompletionVirtualCamera, true);
  PuzzleSteps::PlayClip(doorLeftTween, "10");
  PuzzleSteps::PlayClip(doorRightTween, "11");
  co_await engine::WaitForSeconds(3.f);
  PuzzleSteps::EndCutscene(levelCompletionVirtualCamera);
  // Sent last, once the doors have had their 3 s and the cutscene is over.
  PuzzleSteps::SendMilestone("_Objective_4_LightBeamStatuePuzzle");
}

void LightBeamPuzzleHandler::Bind(engine::ClassBinder<LightBeamPuzzleHandler>& b) {
  using L = LightBeamPuzzleHandler;
  b.Field("LightEmitCount", &L::LightEmitCount)
      .Field("StatueBreakCount", &L::StatueBreakCount)
      .Field("rayEmitPoint", &L::rayEmitPoint)
      .Field("puzzleCompletionTimeline", &L::puzzleCompletionTimeline)
      .Field("doorLeftTween", &L::doorLeftTween)
      .Field("doorRightTween", &L::doorRightTween)
      .Field("levelCompletionVirtualCamera", &L::levelCompletionVirtualCamera)
      .Field("lightBeamObject", &L::lightBeamObject)
      .Field("MaxLightsToEmit", &L::MaxLightsToEmit)
      .Field("MaxStatueToBreak", &L::MaxStatueToBreak)
      .Field("UseAsInteraction", &L::UseAsInteraction)
      .Field("BlastParticles", &L::BlastParticles)
      .Field("RingParticles", &L::RingParticles)
      .Method("CheckLightBeamEmitterCount", &L::CheckLightBeamEmitterCount)
      .Method("CheckStatueBreakCount", &L::CheckStatueBreakCount);
}

}  // namespace game
