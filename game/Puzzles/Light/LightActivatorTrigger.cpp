/*
 * Plays a light button's press and release. A press sets the animator, lamps and light source
 * going and opens a camera shot that closes itself by timer. Leaving only resets the animator and
 * lamps, so neither the light nor the shot is cut short.
 */
#include "game/Puzzles/Light/LightActivatorTrigger.h"

#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void LightActivatorTrigger::PerformAction(engine::GameObject*) {
  if (_animator) _animator->SetTrigger(_animatorPlay);
  // An unset animator or light source is skipped, and the lamps and the shot still run.
  Utilities::SetEmissionColor(PuzzleSteps::Renderers(rendererObject), newEmissionColor, emissionIntensity, true);
  if (lightSource) lightSource->StartLightEmission(lightDuration);
  EnableCamera();
}

void LightActivatorTrigger::PerformActionOnExit(engine::GameObject*) {
  if (_animator) _animator->SetTrigger(_animatorStop);
  Utilities::SetEmissionColor(PuzzleSteps::Renderers(rendererObject), defaultEmissionColor, emissionIntensity, true);
}

void LightActivatorTrigger::EnableCamera() {
  PuzzleSteps::BeginCutscene();
  PuzzleSteps::SetActive(virtual_cam, true);
  // With the default lightDuration of 3, the shot ends after 4 s. The method is found by its name,
  // so renaming DisableCamera means changing this string and the bound name too.
  Invoke("DisableCamera", lightDuration + 1.f);
}

void LightActivatorTrigger::DisableCamera() { PuzzleSteps::EndCutscene(virtual_cam); }

void LightActivatorTrigger::Bind(engine::ClassBinder<LightActivatorTrigger>& b) {
  using L = LightActivatorTrigger;
  using engine::ContentName;
  BindInteractive(b);
  b.Field("rendererObject", &L::rendererObject)
      .Field("newEmissionColor", &L::newEmissionColor)
      .Field("defaultEmissionColor", &L::defaultEmissionColor)
      .Field("emissionIntensity", &L::emissionIntensity)
      .Field("virtual_cam", &L::virtual_cam)
      .Field("_animator", &L::_animator)
      .Field("_animatorPlay", &L::_animatorPlay, {.names = ContentName::AnimatorParameter, .of = "_animator"})
      .Field("_animatorStop", &L::_animatorStop, {.names = ContentName::AnimatorParameter, .of = "_animator"})
      .Field("lightSource", &L::lightSource)
      .Field("lightDuration", &L::lightDuration)
      .Method("EnableCamera", &L::EnableCamera)
      .Method("DisableCamera", &L::DisableCamera);
}

}  // namespace game
