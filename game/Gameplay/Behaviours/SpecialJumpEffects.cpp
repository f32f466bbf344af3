/*
 * Passes the animation's argument-free calls to one shared switch: each of the six handlers in the
 * class names an effect object and a state, and ParticleHandle applies it.
 */
#include "game/Gameplay/Behaviours/SpecialJumpEffects.h"

namespace game {

// An effect left unset arrives as null and is skipped. The parameter hides the component's own
// gameObject(), so only the effect is switched.
void SpecialJumpEffects::ParticleHandle(engine::GameObject* gameObject, bool _isEnable) {
  if (gameObject) gameObject->SetActive(_isEnable);
}

void SpecialJumpEffects::Bind(engine::ClassBinder<SpecialJumpEffects>& b) {
  using S = SpecialJumpEffects;
  b.Field("SpecialJumpPowerUpEffect", &S::SpecialJumpPowerUpEffect)
      .Field("TallLightEffect", &S::TallLightEffect)
      .Field("BlastEffect", &S::BlastEffect)
      .Method("OnEnableSpecialPower", &S::OnEnableSpecialPower)
      .Method("OnDisableSpecialPower", &S::OnDisableSpecialPower)
      .Method("OnEnableTallLightEffect", &S::OnEnableTallLightEffect)
      .Method("OnDisableTallLightEffect", &S::OnDisableTallLightEffect)
      .Method("OnEnableBlastEffect", &S::OnEnableBlastEffect)
      .Method("OnDisableBlastEffect", &S::OnDisableBlastEffect);
}

}  // namespace game
