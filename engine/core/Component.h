#pragma once
// Components and behaviours. Accessors read like properties (transform(), enabled()), setters are
// SetX, operations are PascalCase. The lifecycle callbacks are called by the Engine only, each
// inside a guard (an exception logs an error and ends that call).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Collider2D;

class Component : public Object {
 public:
  ~Component() override;
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const override;
  void SetName(std::string n) override;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Behaviours override this; plain components are always enabled.
  virtual bool enabled() const { return true; }
  // Called after a scene load or a copy assigned the serialized fields, before Awake.
  virtual void OnFieldsLoaded() {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and no OnDisable since
  bool destroyQueued_ = false;
  int executionOrder_ = 0;
  bool destroyedCalled_ = false;

 protected:
  // Lifecycle hooks for engine components (colliders, animators...) that are not behaviours.
  virtual void EngineAwake() {}
  virtual void EngineEnabled() {}   // became active and enabled
  virtual void EngineDisabled() {}  // stopped being active and enabled
  virtual void EngineDestroyed() {}
};

class Behaviour : public Component {
 public:
  bool enabled() const override { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

 private:
  friend class Engine;
  bool enabled_ = true;
};

class Script : public Behaviour {
 public:
  ~Script() override;

  // Lifecycle, overridden by game code.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { noUpdate_ = true; }
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // Physics messages (sent by engine/physics).
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*c*/) {}
  virtual void OnCollisionStay(const Collision& /*c*/) {}
  virtual void OnCollisionExit(const Collision& /*c*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  // Animation (sent by engine/anim).
  virtual void OnAnimatorMove() {}
  virtual void OnAnimatorIK(int /*layerIndex*/) {}

  // Routines: run at once up to their first wait. See Routine.h for the stop rules.
  Coroutine StartCoroutine(Routine routine);
  Coroutine StartCoroutine(const std::string& methodName);
  Coroutine StartCoroutine(const std::string& methodName, const Value& arg);
  void StopCoroutine(const Coroutine& handle);
  void StopCoroutine(const std::string& methodName);
  void StopAllCoroutines();

  // Delayed calls by bound method name, on scaled time.
  void Invoke(const std::string& methodName, float delay);
  void InvokeRepeating(const std::string& methodName, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& methodName);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& methodName) const;

 private:
  friend class Engine;
  bool noUpdate_ = false;
  bool noFixedUpdate_ = false;
  bool noLateUpdate_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  int updateSlot_ = -1;
  int fixedSlot_ = -1;
  int lateSlot_ = -1;
  int routineCount_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace engine
