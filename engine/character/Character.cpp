/*
 * Keeps health between 0 and the maximum and turns its fall to 0 into a death. Both
 * SetCurrentHealth and TakeDamage end in Die if the character is still alive, while loading fields
 * only clamps and raises nothing.
 */
#include "engine/character/Character.h"

#include <algorithm>

#include "engine/character/CharacterSystem.h"

namespace engine {

void Character::SetMaxHealth(float value) {
  maxHealth_ = std::max(0.f, value);
  // Clamps the current health to the new maximum; lowering the maximum to 0 therefore kills a
  // living character.
  SetCurrentHealth(currentHealth_);
}

void Character::Die() {
  // The flag goes up before the hook and the event, so a handler that sets health to 0 again does
  // not start a second death.
  isDead_ = true;
  OnDied();
  onDead.Invoke();
}

void Character::SetCurrentHealth(float value) {
  currentHealth_ = std::clamp(value, 0.f, maxHealth_);
  if (currentHealth_ <= 0.f && !isDead_) Die();
}

void Character::ResetHealth() {
  isDead_ = false;
  currentHealth_ = maxHealth_;
}

void Character::TakeDamage(const Damage& damage) {
  if (isDead_) return;
  float before = currentHealth_;
  currentHealth_ = std::clamp(currentHealth_ - std::max(0.f, damage.damageValue), 0.f, maxHealth_);
  // Reports the health really lost: with 30 left, a hit of 50 gives 30, and a negative damage
  // value gives 0.
  onReceiveDamage.Invoke(before - currentHealth_);
  // Tested after the event, so a handler that heals averts the death, and one that already caused
  // it does not cause it twice.
  if (currentHealth_ <= 0.f && !isDead_) Die();
  CharacterSystem::RaiseDamageTaken(*this, damage);
}

void Character::OnFieldsLoaded() {
  maxHealth_ = std::max(0.f, maxHealth_);
  currentHealth_ = std::clamp(currentHealth_, 0.f, maxHealth_);
}

void Character::Bind(ClassBinder<Character>& b) {
  b.Field("maxHealth", &Character::maxHealth_);
  b.Field("currentHealth", &Character::currentHealth_);
  b.Field("onReceiveDamage", &Character::onReceiveDamage);
  b.Field("onDead", &Character::onDead);
  b.Method("ResetHealth", &Character::ResetHealth);
  b.Method("ChangeHealth", &Character::ChangeHealth);
  b.Method("SetCurrentHealth", &Character::SetCurrentHealth);
}

}  // namespace engine
