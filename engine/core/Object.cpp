/*
 * Gives each object an id and a shared life token, and passes destroy and keep-alive requests to
 * the current Engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), token_(std::make_shared<LifeToken>()) {}

Object::~Object() { token_->alive = false; }

// Does nothing for a null object or without a current engine.
void Object::Destroy(Object* obj, float delay) {
  if (obj && Engine::TryCurrent()) Engine::Current().QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
  if (obj && Engine::TryCurrent()) Engine::Current().DestroyNow(obj);
}

// A component stands for its game object; other kinds are ignored.
void Object::DontDestroyOnLoad(Object* obj) {
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  if (go) Engine::Current().MoveToDontDestroyOnLoad(go);
}

}  // namespace engine
