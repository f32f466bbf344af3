#pragma once
// SequentialParticleActivator: a fire trap. Its flames light one after another, each with its
// death collider live while it burns, round and round until the trap is switched off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class SequentialParticleActivator : public engine::Script {
 public:
  std::vector<engine::Ref<engine::GameObject>> _particleEffects;
  std::vector<engine::Ref<engine::BoxCollider>> _deathCollider;
  float delay = 1.f;

  void Start() override;

  static void Bind(engine::ClassBinder<SequentialParticleActivator>& b);

 private:
  engine::Routine Loop();
  void SetCollider(size_t i, bool on);
};

}  // namespace game
