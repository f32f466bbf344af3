/*
 * Each action runs one timed cycle: smoke at 0 s, spikes up with their sound at 1 s, then at 2 s
 * the smoke goes off and the spikes go down. The smoke thus warns a full second ahead.
 */
#include "game/Puzzles/Mechanical/SpikeTrigger.h"

#include "engine/tween/TweenClip.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void SpikeTrigger::PerformAction(engine::GameObject*) { StartCoroutine(SpikeCycle()); }

engine::Routine SpikeTrigger::SpikeCycle() {
  PuzzleSteps::SetActive(_smokesParticle, true);
  co_await engine::WaitForSeconds(kSmokeSeconds);
  PuzzleSteps::PlaySound("spikes_Up", 1.f);
  if (_spikes)
    if (auto* clip = _spikes->GetComponent<engine::TweenClip>()) clip->PlayForward();
  co_await engine::WaitForSeconds(kRaisedSeconds);
  PuzzleSteps::SetActive(_smokesParticle, false);
  PuzzleSteps::PlaySound("spikes_Down", 1.f);
  // Fetched again because the spikes may have gone during the wait; the sounds and smoke do not
  // depend on them.
  if (_spikes)
    if (auto* clip = _spikes->GetComponent<engine::TweenClip>()) clip->PlayBackwards();
}

void SpikeTrigger::Bind(engine::ClassBinder<SpikeTrigger>& b) {
  BindInteractive(b);
  b.Field("_spikes", &SpikeTrigger::_spikes).Field("_smokesParticle", &SpikeTrigger::_smokesParticle);
}

}  // namespace game
