#pragma once
// Transform: local pose (position, rotation, scale) under an optional parent, world pose derived on
// demand. Sibling order is the order of the parent's children list (or the scene's root list).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
 public:
  // Local pose.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& e);

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& e);
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  void SetForward(const Vector3& f);
  void SetUp(const Vector3& u);
  void SetRight(const Vector3& r);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;  // rotation only
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;  // rotation and scale
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& v, Space space = Space::Self);
  void Translate(const Vector3& v, const Transform* relativeTo);
  void Rotate(const Vector3& euler, Space space = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3(0, 1, 0));

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* p, bool worldPositionStays = true);
  Transform* root();
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A child by name, or a path "a/b" below this transform (inactive ones included).
  Transform* Find(const std::string& nameOrPath) const;
  bool IsChildOf(const Transform* p) const;  // true for itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  void DetachChildren();
  std::string Path() const;  // "Root/Child/This"

  // Bumped whenever this transform's world pose may have changed (itself or an ancestor moved).
  unsigned long long poseVersion() const;

 private:
  friend class GameObject;
  friend class Engine;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  unsigned long long localVersion_ = 0;
  void Touch();
};

}  // namespace engine
