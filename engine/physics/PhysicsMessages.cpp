/*
 * Picks the scripts that hear a physics message and logs the calls that throw.
 */
#include "engine/physics/PhysicsMessages.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::physics_messages {

// The list is complete before Send makes its first call and holds Refs, so callbacks may change
// the component lists; Send resolves each Ref again before using it.
std::vector<Ref<Script>> Receivers(GameObject* colliderObject, GameObject* bodyObject) {
  std::vector<Ref<Script>> out;
  auto add = [&](GameObject* go) {
    for (auto& c : go->components())
      if (auto* mb = dynamic_cast<Script*>(c.get()); mb && mb->IsAlive()) out.emplace_back(mb);
  };
  add(colliderObject);
  if (bodyObject && bodyObject != colliderObject) add(bodyObject);
  return out;
}

void LogFailure(Script* mb, const char* what, const std::exception* e) {
  if (e) Log::Error("Exception in {}.{} on '{}': {}", TypeRegistry::NameOf(mb), what, mb->name(), e->what());
  else Log::Error("Exception in {}.{} on '{}'", TypeRegistry::NameOf(mb), what, mb->name());
}

}  // namespace engine::physics_messages
