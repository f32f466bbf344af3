#pragma once
// DamagingObject: deals its damage to what touches it: on trigger entry or on collision entry
// (method), to objects whose tag is listed in tags (any object when the list is empty).
//
// The object hit is the other side's rigid-body object, or its collider's object when it has no
// body. A character there (or above it) takes the damage, sent by this object; then, character or
// not, the damage-applied hook of CharacterSystem runs with the object hit.
#include <string>
#include <vector>

#include "engine/character/Damage.h"
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

enum class DamageMethod { OnTriggerEnter = 0, OnCollisionEnter = 1 };

class DamagingObject : public Script {
 public:
  const Damage& damage() const { return damage_; }
  void SetDamage(const Damage& d) { damage_ = d; }
  DamageMethod method() const { return method_; }
  void SetMethod(DamageMethod m) { method_ = m; }
  const std::vector<std::string>& tags() const { return tags_; }
  void SetTags(std::vector<std::string> t) { tags_ = std::move(t); }

  // Deals the damage to `target` when its tag passes the filter.
  void ApplyDamage(GameObject* target);

  void OnTriggerEnter(Collider* other) override;
  void OnCollisionEnter(const Collision& collision) override;

  static void Bind(ClassBinder<DamagingObject>& b);

 private:
  Damage damage_{10.f};
  DamageMethod method_ = DamageMethod::OnTriggerEnter;
  std::vector<std::string> tags_;
};

}  // namespace engine
