#pragma once
// Character: the health of a character of the package, and the base of its motor.
//
// Health lies in [0, maximum]; every write is clamped. The character dies when its health
// reaches 0 while it is alive (the dead flag is set and onDead is raised once); it stays dead
// until ResetHealth or SetIsDead(false), whatever its health does meanwhile. A dead character
// ignores damage. TakeDamage applies the hit, raises onReceiveDamage (with the value taken), then
// onDead when the hit killed it, then the damage-taken hook of CharacterSystem.
#include "engine/character/Damage.h"
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace engine {

class Character : public Script {
 public:
  float maxHealth() const { return maxHealth_; }
  void SetMaxHealth(float value);
  float currentHealth() const { return currentHealth_; }
  void SetCurrentHealth(float value);
  void ChangeHealth(float delta) { SetCurrentHealth(currentHealth_ + delta); }
  // Full health, and alive again.
  void ResetHealth();
  bool isDead() const { return isDead_; }
  void SetIsDead(bool dead) { isDead_ = dead; }

  void TakeDamage(const Damage& damage);

  SceneEvent<float> onReceiveDamage;
  SceneEvent<> onDead;

  static void Bind(ClassBinder<Character>& b);
  void OnFieldsLoaded() override;

 protected:
  // Called when the character has just died, before onDead.
  virtual void OnDied() {}

 private:
  void Die();
  float maxHealth_ = 100.f;
  float currentHealth_ = 100.f;
  bool isDead_ = false;
};

}  // namespace engine
