#pragma once
// Base of everything the engine owns: game objects, components, data assets. Each object carries a
// life token that its Refs share; the token reads dead once the object is really destroyed.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string n) { name_ = std::move(n); }

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  bool IsAlive() const { return token_->alive; }

  // Deferred to the end of the frame (or after `delay` scaled seconds); see Engine.
  static void Destroy(Object* obj, float delay = 0.f);
  static void DestroyImmediate(Object* obj);
  // Moves the root object holding obj into the scene that survives scene loads.
  static void DontDestroyOnLoad(Object* obj);

  // Components of type T on objects of every loaded scene, in hierarchy order; inactive objects
  // only when asked. Defined in ObjectQueries.h.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 protected:
  void MarkDead() { token_->alive = false; }
  friend class Engine;

 private:
  std::string name_;
  int instanceId_;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
