/*
 * Runs the emission fade as a coroutine: OnEnable takes the material's present colour as the base,
 * and the routine writes a scaled copy of that base once a frame.
 */
#include "game/Gameplay/Behaviours/EmissionLerp.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void EmissionLerp::OnEnable() {
  engine::Material* material = targetMaterial.Get();
  if (!material) return;
  originalEmissionColor = material->GetColor(kEmission);
  StartCoroutine(LerpEmissionIntensity());
}

engine::Routine EmissionLerp::LerpEmissionIntensity() {
  float elapsed = 0.f;
  // A duration of zero or less skips the loop and leaves the colour untouched.
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    const float t = engine::Mathf::Clamp01(elapsed / duration);
    // The exponent is what moves evenly: with the default -10 to 0, half way gives -5, a factor of
    // 1/32.
    const float intensity = startIntensity + (endIntensity - startIntensity) * t;
    if (engine::Material* material = targetMaterial.Get())
      material->SetColor(kEmission, originalEmissionColor * std::exp2(intensity));
    co_await engine::NextFrame();
  }
}

void EmissionLerp::Bind(engine::ClassBinder<EmissionLerp>& b) {
  b.Field("targetMaterial", &EmissionLerp::targetMaterial)
      .Field("duration", &EmissionLerp::duration)
      .Field("startIntensity", &EmissionLerp::startIntensity)
      .Field("endIntensity", &EmissionLerp::endIntensity)
      .Method("LerpEmissionIntensity", &EmissionLerp::LerpEmissionIntensity);
}

}  // namespace game
