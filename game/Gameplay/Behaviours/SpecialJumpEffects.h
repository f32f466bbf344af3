#pragma once
// SpecialJumpEffects: the big jump's particle effects, switched on and off by the jump
// animation's events.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class SpecialJumpEffects : public engine::Script {
 public:
  engine::Ref<engine::GameObject> SpecialJumpPowerUpEffect;
  engine::Ref<engine::GameObject> TallLightEffect;
  engine::Ref<engine::GameObject> BlastEffect;

  void OnEnableSpecialPower() { ParticleHandle(SpecialJumpPowerUpEffect.Get(), true); }
  void OnDisableSpecialPower() { ParticleHandle(SpecialJumpPowerUpEffect.Get(), false); }
  void OnEnableTallLightEffect() { ParticleHandle(TallLightEffect.Get(), true); }
  void OnDisableTallLightEffect() { ParticleHandle(TallLightEffect.Get(), false); }
  void OnEnableBlastEffect() { ParticleHandle(BlastEffect.Get(), true); }
  void OnDisableBlastEffect() { ParticleHandle(BlastEffect.Get(), false); }
  // Takes two arguments, so scene event lists (one argument at most) cannot name it.
  void ParticleHandle(engine::GameObject* gameObject, bool _isEnable);

  static void Bind(engine::ClassBinder<SpecialJumpEffects>& b);
};

}  // namespace game
