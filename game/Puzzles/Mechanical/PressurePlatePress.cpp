/*
 * Applies a group of effects when a character steps on the plate and takes them back when it steps
 * off. PerformAction and PerformActionOnExit mirror each other over camera, player state, colour,
 * event list and particles, while the sound plays on entry only. The player state is touched only
 * when a virtualCamera is set.
 */
#include "game/Puzzles/Mechanical/PressurePlatePress.h"

#include "engine/core/Log.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void PressurePlatePress::PerformAction(engine::GameObject* player) {
  if (virtualCamera) {
    virtualCamera->SetActive(true);
    Utilities::SavePlayerState(PuzzleSteps::DataOf(player), PlayerActionState::Action, {}, true, virtualCamera.Get());
    // The intro turns the camera off again after 2.5 s even if the character is still on the
    // plate; the saved state remains Action until the exit call sets Free.
    if (showIntroCamera) StartCoroutine(IntroCamera());
  }
  Utilities::SetBaseColor(PuzzleSteps::Renderers(rendererObject), newColor, animator.Get(), true);
  PuzzleSteps::PlaySound("Pressure_Plate", 1.f);
  ActionOnEnter.Invoke();
  // Checked last, so a plate without particles still gets its colour, sound and events and only
  // logs a warning.
  if (!particle) {
    engine::Log::Warning("PressurePlatePress: no particle on {0}", name());
    return;
  }
  particle->SetActive(true);
}

engine::Routine PressurePlatePress::IntroCamera() {
  PuzzleSteps::SetActive(virtualCamera, true);
  co_await engine::WaitForSeconds(kIntroSeconds);
  PuzzleSteps::SetActive(virtualCamera, false);
}

void PressurePlatePress::PerformActionOnExit(engine::GameObject* player) {
  if (virtualCamera) {
    virtualCamera->SetActive(false);
    Utilities::SavePlayerState(PuzzleSteps::DataOf(player), PlayerActionState::Free, {}, true, nullptr);
  }
  Utilities::SetBaseColor(PuzzleSteps::Renderers(rendererObject), defaultColor, animator.Get(), false);
  ActionOnExit.Invoke();
  if (!particle) {
    engine::Log::Warning("PressurePlatePress: no particle on {0}", name());
    return;
  }
  particle->SetActive(false);
}

void PressurePlatePress::Bind(engine::ClassBinder<PressurePlatePress>& b) {
  using P = PressurePlatePress;
  BindInteractive(b);
  b.Field("virtualCamera", &P::virtualCamera)
      .Field("showIntroCamera", &P::showIntroCamera)
      .Field("rendererObject", &P::rendererObject)
      .Field("newColor", &P::newColor)
      .Field("defaultColor", &P::defaultColor)
      .Field("animator", &P::animator)
      .Field("particle", &P::particle)
      .Field("ActionOnEnter", &P::ActionOnEnter)
      .Field("ActionOnExit", &P::ActionOnExit);
}

}  // namespace game
