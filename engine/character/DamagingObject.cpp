/*
 * Turns a trigger or collision entry into damage. Both callbacks settle which object was hit and
 * pass it to ApplyDamage, which filters by tag, hurts a character if it finds one and then tells
 * CharacterSystem.
 */
#include "engine/character/DamagingObject.h"

#include <algorithm>

#include "engine/character/Character.h"
#include "engine/character/CharacterSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void DamagingObject::ApplyDamage(GameObject* target) {
  if (!target) return;
  // A target that fails the filter skips the hook too, not just the damage.
  if (!tags_.empty() && std::find(tags_.begin(), tags_.end(), target->tag()) == tags_.end()) return;
  // A copy, so the sender is never written into the configured damage_.
  Damage dealt = damage_;
  dealt.sender = gameObject();
  if (Character* c = target->GetComponentInParent<Character>()) c->TakeDamage(dealt);
  CharacterSystem::RaiseDamageApplied(target, dealt);
}

void DamagingObject::OnTriggerEnter(Collider* other) {
  if (method_ != DamageMethod::OnTriggerEnter || !other) return;
  // With several colliders on one body, the tag tested is that of the body's object, not of the
  // part touched.
  Rigidbody* body = other->attachedRigidbody();
  ApplyDamage(body ? body->gameObject() : other->gameObject());
}

void DamagingObject::OnCollisionEnter(const Collision& collision) {
  if (method_ != DamageMethod::OnCollisionEnter) return;
  ApplyDamage(collision.gameObject());
}

void DamagingObject::Bind(ClassBinder<DamagingObject>& b) {
  b.Field("damage", &DamagingObject::damage_);
  b.Field("method", &DamagingObject::method_, FieldOptions{EnumAs::Name});
  b.Field("tags", &DamagingObject::tags_);
  b.Method("ApplyDamage", &DamagingObject::ApplyDamage);
}

}  // namespace engine
