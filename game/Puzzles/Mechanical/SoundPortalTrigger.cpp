/*
 * An action plays the bell and starts Ring, which holds isSoundPlaying for the length of the clip;
 * actions that arrive while the flag is up return at once.
 */
#include "game/Puzzles/Mechanical/SoundPortalTrigger.h"

#include "game/Gameplay/Common/AudioManager.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void SoundPortalTrigger::PerformAction(engine::GameObject*) {
  if (isSoundPlaying) return;
  PuzzleSteps::PlaySound(kBell, 1.f);
  StartCoroutine(Ring());
}

engine::Routine SoundPortalTrigger::Ring() {
  isSoundPlaying = true;
  AudioManager* audio = AudioManager::Instance.Get();
  // Without an audio manager the wait is 0 s, so the flag still comes down.
  co_await engine::WaitForSeconds(audio ? audio->GetClipLength(kBell) : 0.f);
  isSoundPlaying = false;
}

void SoundPortalTrigger::Bind(engine::ClassBinder<SoundPortalTrigger>& b) {
  BindInteractive(b);
  b.Field("isSoundPlaying", &SoundPortalTrigger::isSoundPlaying);
}

}  // namespace game
