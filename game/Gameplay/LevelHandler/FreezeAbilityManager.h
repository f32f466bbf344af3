/*
 * Describes each water system as a record of references filled in by content, and offers two calls
 * without arguments, bound by name, that switch all the records at once.
 */
#pragma once
// FreezeAbilityManager: the water systems of a level that player 1 freezes. Freezing makes the
// ice walkable, swaps the effects and stops the water's motion; thawing undoes each step.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Any reference may be left empty and its step is skipped. The water material is found through
// fountainCollider's object, so a system without that collider gets no material change either.
struct FreezeAbilitySystemProperties {
  engine::Ref<engine::MeshCollider> fountainCollider;
  engine::Ref<engine::GameObject> FreezeEffect;
  engine::Ref<engine::GameObject> UnFreezeEffect;
  std::vector<engine::Ref<engine::ParticleSystem>> waterRipples;
  std::vector<engine::Ref<engine::Animator>> TankWater;
  std::vector<engine::Ref<engine::Behaviour>> AnimationScript;

  static void Bind(engine::ClassBinder<FreezeAbilitySystemProperties>& b) {
    using P = FreezeAbilitySystemProperties;
    b.Field("fountainCollider", &P::fountainCollider)
        .Field("FreezeEffect", &P::FreezeEffect)
        .Field("UnFreezeEffect", &P::UnFreezeEffect)
        .Field("waterRipples", &P::waterRipples)
        .Field("TankWater", &P::TankWater)
        .Field("AnimationScript", &P::AnimationScript);
  }
};

// Keeps no frozen flag: the last call decides the state of every system.
class FreezeAbilityManager : public engine::Script {
 public:
  std::vector<FreezeAbilitySystemProperties> freezeSystems;

  void EnableFreezeAbility();
  void DisableFreezeAbility();

  // The records carry their own Bind, which describes the fields of each element in the list.
  static void Bind(engine::ClassBinder<FreezeAbilityManager>& b) {
    b.Field("freezeSystems", &FreezeAbilityManager::freezeSystems)
        .Method("EnableFreezeAbility", &FreezeAbilityManager::EnableFreezeAbility)
        .Method("DisableFreezeAbility", &FreezeAbilityManager::DisableFreezeAbility);
  }

 private:
  // True freezes and false thaws.
  void Apply(bool freeze);
};

}  // namespace game
