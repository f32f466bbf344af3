/*
 * Scene-tree side of game objects: creation and activity changes go through the current Engine,
 * while searches walk the tree from here. The lookups by name and tag start from Engine::AllRoots
 * and descend with VisitSubtree, so they see only objects active in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

bool ComponentAlive(const Component* c) { return c->IsAlive(); }

// Defined here because destroying the component list needs the complete Component type, which the
// header only declares.
GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return Engine::Current().CreateObject(name, parent);
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on || !IsAlive()) return;
  activeSelf_ = on;
  Engine::Current().RefreshActive(this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The back pointer and list entry must be in place before OnAttached, since Awake may run inside
  // that call and look for its own object or siblings.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  Engine::Current().OnAttached(raw);
  return raw;
}

bool GameObject::VisitSubtree(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const {
  // True means skip this branch but let the walk continue; false would end it for the siblings
  // too.
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!visit(this)) return false;
  for (Transform* child : transform_->children())
    if (!child->gameObject()->VisitSubtree(includeInactive, visit)) return false;
  return true;
}

GameObject* GameObject::Parent() const {
  Transform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  auto roots = Engine::Current().AllRoots();
  auto slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    // A path: first segment names a root (a leading '/' anchors at the roots as well).
    std::string path = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
    // Searched again because dropping a leading slash shifts positions: "/A/B" becomes "A/B",
    // giving first "A" and the remainder "B". For "/A" no slash is left, so the root itself is the
    // result.
    slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : roots) {
      if (r->name() != first || !r->activeInHierarchy()) continue;
      if (slash == std::string::npos) return r;
      Transform* t = r->transform()->Find(path.substr(slash + 1));
      // On a miss the loop goes on, as another root may share the name.
      if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  for (GameObject* r : roots) {
    r->VisitSubtree(false, [&](const GameObject* g) {
      if (g->name() == nameOrPath) found = const_cast<GameObject*>(g);
      return found == nullptr;
    });
    if (found) break;
  }
  return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* r : Engine::Current().AllRoots())
    r->VisitSubtree(false, [&](const GameObject* g) {
      if (g->tag_ == tag) out.push_back(const_cast<GameObject*>(g));
      return true;
    });
  return out;
}

}  // namespace engine
