#pragma once
// EmissionLerp: on every switch-on, fades a material's emission in from its current colour times
// 2^startIntensity to that colour times 2^endIntensity over `duration` seconds of game time,
// exponentially in brightness. It changes the material itself, wherever it is used.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"

namespace game {

class EmissionLerp : public engine::Script {
 public:
  static constexpr const char* kEmission = "_EmissionColor";

  engine::Ref<engine::Material> targetMaterial;
  float duration = 2.f;
  engine::Color originalEmissionColor{0.f, 0.f, 0.f, 0.f};
  float startIntensity = -10.f;
  float endIntensity = 0.f;

  void OnEnable() override;
  engine::Routine LerpEmissionIntensity();

  static void Bind(engine::ClassBinder<EmissionLerp>& b);
};

}  // namespace game
