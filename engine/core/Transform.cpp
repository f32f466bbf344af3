/*
 * Stores each pose relative to the parent and derives world values on demand by walking up the
 * parent chain, so their cost grows with depth. World setters convert into the parent's space and
 * then use the local setters, which stamp the transform with a new version. SetParent keeps three
 * things in step: child lists, the scene's root list and the scene pointer of each object in the
 * moved subtree. An object with a parent belongs in that parent's child list, and one without
 * belongs in its scene's roots.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Shared by all transforms, so a later change gets a higher stamp whichever transform it touches.
unsigned long long poseCounter = 0;
}

void Transform::Touch() { localVersion_ = ++poseCounter; }

// The newest stamp on the chain wins: with 5 here and 9 on the parent the result is 9, so moving
// an ancestor also shows as a change.
unsigned long long Transform::poseVersion() const {
  unsigned long long v = localVersion_;
  for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->localVersion_);
  return v;
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalising keeps rounding from building up when rotations are multiplied repeatedly.
  localRotation_ = glm::normalize(q);
  Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Touch();
}
Vector3 Transform::localEulerAngles() const { return Quat::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
Quaternion Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}
void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
Vector3 Transform::eulerAngles() const { return Quat::ToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
Vector3 Transform::lossyScale() const {
  // A product per axis that ignores rotation, so it is only approximate under a rotated parent
  // with uneven scale.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& f) { SetRotation(Quat::LookRotation(f, Vector3(0, 1, 0))); }
// Starts from the world axis, not the present rotation, so any earlier turn about the new up
// direction is lost.
void Transform::SetUp(const Vector3& u) { SetRotation(Quat::FromToRotation(Vector3(0, 1, 0), u)); }
void Transform::SetRight(const Vector3& r) { SetRotation(Quat::FromToRotation(Vector3(1, 0, 0), r)); }

Matrix4x4 Transform::localToWorldMatrix() const {
  // Applied right to left: scale, rotate, then translate. TransformPoint uses the same order and
  // the two must agree.
  Matrix4x4 local = glm::translate(Matrix4x4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4x4(1.f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 local = localRotation_ * (localScale_ * p) + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Undoes the outermost ancestor first, then this transform's translation, rotation and scale,
  // the reverse of TransformPoint.
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  Vector3 d = glm::inverse(localRotation_) * (inParent - localPosition_);
  // A flattened axis has no inverse, so it gives 0 instead of infinity: scale (2, 0, 1) turns (4,
  // 3, 5) into (2, 0, 5).
  auto safe = [](float s) { return s == 0.f ? 0.f : 1.f / s; };
  return Vector3(d.x * safe(localScale_.x), d.y * safe(localScale_.y), d.z * safe(localScale_.z));
}
// Directions are only rotated and keep their length; TransformVector also applies scale, and
// neither adds position.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const {
  Vector3 local = localRotation_ * (localScale_ * v);
  return parent_ ? parent_->TransformVector(local) : local;
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  Vector3 d = glm::inverse(localRotation_) * inParent;
  auto safe = [](float s) { return s == 0.f ? 0.f : 1.f / s; };
  return Vector3(d.x * safe(localScale_.x), d.y * safe(localScale_.y), d.z * safe(localScale_.z));
}

void Transform::Translate(const Vector3& v, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(v) : v));
}
void Transform::Translate(const Vector3& v, const Transform* relativeTo) {
  SetPosition(position() + (relativeTo ? relativeTo->TransformDirection(v) : v));
}
void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion q = Quat::Euler(euler);
  // Multiplying on the right turns about the object's own axes, on the left about the world axes.
  if (space == Space::Self) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * rotation());
}
void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  Quaternion q = Quat::AngleAxis(angle, space == Space::Self ? axis : axis);
  if (space == Space::Self) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * rotation());
}
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quat::AngleAxis(angle, axis);
  // Turning the offset from the point keeps the distance to it; the same turn is then applied to
  // the object's own rotation.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}
void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 dir = worldPoint - position();
  // Compares the squared length, so targets closer than about 1e-6 give no usable direction and
  // leave the rotation alone.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(Quat::LookRotation(dir, worldUp));
}
void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  // The walk starts at p itself, so making a transform its own parent is refused too.
  for (Transform* a = p; a; a = a->parent_)
    if (a == this) return;  // would make a cycle
  // The world pose must be read before the links change, because these getters go through parent_.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  GameObject* go = gameObject();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  } else if (go->scene_) {
    auto& roots = go->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
  }
  parent_ = p;
  // Without a new parent the object stays in its present scene and becomes one of its roots.
  Scene* scene = p ? p->gameObject()->scene_ : go->scene_;
  if (p) p->children_.push_back(this);
  else if (scene) scene->roots_.push_back(go);
  if (scene != go->scene_)
    go->VisitSubtree(true, [&](const GameObject* g) {
      const_cast<GameObject*>(g)->scene_ = scene;
      return true;
    });
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = p ? p->lossyScale() : Vector3(1, 1, 1);
    // Dividing by the parent's scale restores the world scale: 6 under a parent of 2 gives a local
    // 3. A parent scale of 0 keeps the world value as it is.
    auto div = [](float a, float b) { return b == 0.f ? a : a / b; };
    localScale_ = Vector3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z));
  }
  // Needed even if no local value changed, since a new parent can alter the world pose.
  Touch();
  // Comes last because activity depends on the new ancestors.
  Engine::Current().RefreshActive(go);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& nameOrPath) const {
  const Transform* t = this;
  size_t start = 0;
  // Takes one path part per pass: "a/b" looks for a child a, then for b beneath it. Only the first
  // child with a matching name is followed, so a later sibling also called a is not tried when the
  // first has no b.
  while (t && start <= nameOrPath.size()) {
    size_t slash = nameOrPath.find('/', start);
    std::string part = nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    t = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(t == this ? nullptr : t);
}

bool Transform::IsChildOf(const Transform* p) const {
  // A transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == p) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
  }
  GameObject* go = gameObject();
  if (!go->scene_) return 0;
  auto& roots = go->scene_->roots_;
  return static_cast<int>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

namespace {
template <class T>
void MoveTo(std::vector<T>& list, T item, int index) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
  // The index refers to the list after removal: moving A to 1 in A, B, C gives B, A, C. Clamping
  // lets SetAsLastSibling pass a huge index.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  if (parent_) MoveTo(parent_->children_, this, index);
  else if (gameObject()->scene_) MoveTo(gameObject()->scene_->roots_, gameObject(), index);
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
  // Iterates over a copy because SetParent removes each child from children_.
  std::vector<Transform*> kids = children_;
  for (Transform* k : kids) k->SetParent(nullptr, true);
}

std::string Transform::Path() const {
  std::string p = gameObject()->name();
  for (const Transform* t = parent_; t; t = t->parent_) p = t->gameObject()->name() + "/" + p;
  return p;
}

}  // namespace engine
