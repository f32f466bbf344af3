#pragma once
// Scene-wide component queries (templates of Object, defined here to keep Object.h light).
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  for (GameObject* root : Engine::Current().AllRoots())
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* root : Engine::Current().AllRoots())
    for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace engine
