/*
 * Both public calls run Apply with opposite flags, so every step for freezing sits beside its
 * counterpart for thawing.
 */
#include "game/Gameplay/LevelHandler/FreezeAbilityManager.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void FreezeAbilityManager::EnableFreezeAbility() { Apply(true); }
void FreezeAbilityManager::DisableFreezeAbility() { Apply(false); }

void FreezeAbilityManager::Apply(bool freeze) {
  for (auto& system : freezeSystems) {
    if (engine::MeshCollider* ice = system.fountainCollider.Get()) {
      ice->SetEnabled(freeze);
      auto* renderer = ice->GetComponent<engine::MeshRenderer>();
      if (engine::Material* m = renderer ? renderer->material() : nullptr) {
        // Thawing writes fixed values, not ones saved before the freeze: 1 in all four channels of
        // _Direction and 0.25 for the foam alpha. The foam's red, green and blue are read back
        // first and so survive.
        const float d = freeze ? 0.f : 1.f;
        if (m->HasProperty("_Direction")) m->SetColor("_Direction", engine::Color(d, d, d, d));
        if (m->HasProperty("_FoamColor")) {
          engine::Color foam = m->GetColor("_FoamColor");
          foam.a = freeze ? 1.f : 0.25f;
          m->SetColor("_FoamColor", foam);
        }
      }
    }
    if (system.FreezeEffect) system.FreezeEffect->SetActive(freeze);
    if (system.UnFreezeEffect) system.UnFreezeEffect->SetActive(!freeze);
    for (auto& ripple : system.waterRipples) {
      if (!ripple) continue;
      if (freeze) ripple->Pause();
      else ripple->Play();
    }
    // Speed 0 holds the tank animation at its current pose without disabling the animator.
    for (auto& tank : system.TankWater)
      if (tank) tank->SetSpeed(freeze ? 0.f : 1.f);
    for (auto& script : system.AnimationScript)
      if (script) script->SetEnabled(!freeze);
  }
}

}  // namespace game
