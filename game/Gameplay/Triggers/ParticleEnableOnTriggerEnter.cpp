/*
 * Filters volume callbacks by one configured tag and passes a match on to the bound scene events.
 * It keeps no count of what is inside, so two matching colliders that enter raise the enter event
 * twice.
 */
#include "game/Gameplay/Triggers/ParticleEnableOnTriggerEnter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void ParticleEnableOnTriggerEnter::OnTriggerEnter(engine::Collider* other) {
  if (other && other->gameObject()->CompareTag(tagName)) TriggerEnter.Invoke();
}

void ParticleEnableOnTriggerEnter::OnTriggerExit(engine::Collider* other) {
  if (other && other->gameObject()->CompareTag(tagName)) TriggerExit.Invoke();
}

void ParticleEnableOnTriggerEnter::Bind(engine::ClassBinder<ParticleEnableOnTriggerEnter>& b) {
  b.Field("tagName", &ParticleEnableOnTriggerEnter::tagName, {.names = engine::ContentName::Tag})
      .Field("TriggerEnter", &ParticleEnableOnTriggerEnter::TriggerEnter)
      .Field("TriggerExit", &ParticleEnableOnTriggerEnter::TriggerExit);
}

}  // namespace game
