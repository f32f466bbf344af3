#pragma once
// Delivery of a physics message to the behaviours that hear about a collider: those on the
// collider's object, then those on its body's object when that is another one; switched-off
// behaviours included (so a script can switch itself on in response), in component order, each
// call guarded: an exception is logged as an error and ends only that call.
#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::physics_messages {

std::vector<Ref<Script>> Receivers(GameObject* colliderObject, GameObject* bodyObject);
void LogFailure(Script* mb, const char* what, const std::exception* e);

template <class F>
void Send(GameObject* colliderObject, GameObject* bodyObject, const char* what, F&& fn) {
  for (auto& ref : Receivers(colliderObject, bodyObject)) {
    Script* mb = ref.Get();
    if (!mb || !mb->gameObject()->activeInHierarchy()) continue;
    try {
      fn(mb);
    } catch (const std::exception& e) {
      LogFailure(mb, what, &e);
    } catch (...) {
      LogFailure(mb, what, nullptr);
    }
  }
}

}  // namespace engine::physics_messages
