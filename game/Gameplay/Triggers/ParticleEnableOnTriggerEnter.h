#pragma once
// Raises scene-bound event lists when a collider with a given tag enters or leaves its volume.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class ParticleEnableOnTriggerEnter : public engine::Script {
 public:
  std::string tagName = "Untagged";
  engine::SceneEvent<> TriggerEnter;
  engine::SceneEvent<> TriggerExit;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<ParticleEnableOnTriggerEnter>& b);
};

}  // namespace game
