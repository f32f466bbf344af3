#pragma once
// Game objects: a name, tag, layer, an own active flag (separate from active-in-hierarchy), a
// transform and components in order. Owned by the Engine; code holds raw pointers for the moment
// of a call and Ref<GameObject> across frames.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;
bool ComponentAlive(const Component* c);  // Component is incomplete here

class GameObject : public Object {
 public:
  // Creates an active object at the root of the active scene (or under `parent`).
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  GameObject* gameObject() { return this; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }
  Scene* scene() const { return scene_; }

  template <class T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>();
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  // Adds an already constructed component (used by the scene loader and the type registry).
  Component* AttachComponent(std::unique_ptr<Component> c);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject* g) {
      found = g->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](const GameObject* g) {
      for (T* t : g->GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->Parent())
      if (includeInactive || g->activeInHierarchy())
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  // An active object by name, or by path "A/B/C" from a root.
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  // Depth-first, this object first; visit returns false to stop. Skips inactive objects (and what
  // lies below them) unless includeInactive.
  bool VisitSubtree(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const;

  GameObject* Parent() const;

 private:
  friend class Engine;
  friend class Transform;
  friend class SceneManager;
  GameObject();
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  Scene* scene_ = nullptr;
};

}  // namespace engine

