/*
 * Keeps the running engine's damage callbacks and its list of follow cameras. Damage code raises
 * events here and the registered hook, if there is one, receives them. Cameras add themselves when
 * enabled and leave when disabled, and the order of the list decides which is the main one.
 */
#include "engine/character/CharacterSystem.h"

#include "engine/character/Character.h"
#include "engine/character/Damage.h"
#include "engine/character/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace engine {

CharacterSystem& CharacterSystem::Get() { return Engine::Current().System<CharacterSystem>(); }

void CharacterSystem::SetDamageTakenHook(DamageTakenHook hook) { Get().damageTaken_ = std::move(hook); }
void CharacterSystem::SetDamageAppliedHook(DamageAppliedHook hook) { Get().damageApplied_ = std::move(hook); }

void CharacterSystem::RaiseDamageTaken(Character& character, const Damage& damage) {
  auto hook = Get().damageTaken_;  // a copy: the hook may replace itself
  if (hook) Guarded("damage-taken hook", [&] { hook(character, damage); });
}

void CharacterSystem::RaiseDamageApplied(GameObject* hitObject, const Damage& damage) {
  auto hook = Get().damageApplied_;
  if (hook) Guarded("damage-applied hook", [&] { hook(hitObject, damage); });
}

FollowCamera* CharacterSystem::mainFollowCamera() {
  // Unlike Get, this copes with having no engine or no system and answers null.
  Engine* e = Engine::TryCurrent();
  auto* sys = e ? e->FindSystem<CharacterSystem>() : nullptr;
  if (!sys) return nullptr;
  for (auto& r : sys->cameras_)
    if (FollowCamera* c = r.Get()) return c;
  return nullptr;
}

void CharacterSystem::Add(FollowCamera* cam) {
  // Removing first prevents duplicates, moves a camera added again to the back, and drops
  // references that have died.
  Remove(cam);
  cameras_.emplace_back(cam);
}

void CharacterSystem::Remove(FollowCamera* cam) {
  std::erase_if(cameras_, [cam](const Ref<FollowCamera>& r) { return !r || r.Get() == cam; });
}

}  // namespace engine
