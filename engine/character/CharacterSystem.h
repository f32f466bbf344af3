#pragma once
// CharacterSystem: the character package's state for one run: the callbacks that game code
// registers on the package's damage handling, and the live follow cameras.
//
// Hooks: the damage-taken hook runs after a character's health has taken a hit (and after its
// damage and death events); the damage-applied hook runs after a damaging object has hit an
// object, whether or not that object is a character. Each call is guarded. Setting an empty
// function removes a hook. A fresh engine starts with none.
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Character;
class FollowCamera;
class GameObject;
struct Damage;

class CharacterSystem : public EngineSystem {
 public:
  using DamageTakenHook = std::function<void(Character& character, const Damage& damage)>;
  using DamageAppliedHook = std::function<void(GameObject* hitObject, const Damage& damage)>;

  static CharacterSystem& Get();

  static void SetDamageTakenHook(DamageTakenHook hook);
  static void SetDamageAppliedHook(DamageAppliedHook hook);
  // Package side.
  static void RaiseDamageTaken(Character& character, const Damage& damage);
  static void RaiseDamageApplied(GameObject* hitObject, const Damage& damage);

  // The live follow camera switched on first, or none.
  static FollowCamera* mainFollowCamera();
  void Add(FollowCamera* cam);
  void Remove(FollowCamera* cam);

 private:
  DamageTakenHook damageTaken_;
  DamageAppliedHook damageApplied_;
  std::vector<Ref<FollowCamera>> cameras_;
};

}  // namespace engine
