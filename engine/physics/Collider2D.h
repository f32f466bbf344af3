#pragma once
// Collider2D: the base of the 2D trigger volumes, which live in the world's x-y plane (a UI
// canvas's plane). Only trigger messages are sent (OnTriggerEnter2D / OnTriggerExit2D); there are
// no 2D contacts, queries or dynamics.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/OrientedBox2D.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Physics2DWorld;
class Rigidbody2D;

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on) { isTrigger_ = on; }
  const Vector2& offset() const { return offset_; }
  void SetOffset(const Vector2& o) { offset_ = o; }
  // The nearest 2D body on this object or above it.
  Rigidbody2D* attachedRigidbody() const;
  // The shape at the transform's current pose.
  virtual OrientedBox2D worldBox() const = 0;

  // Changes each time the collider joins the 2D world; 0 while it is out of it.
  unsigned registration() const { return world_ ? registration_ : 0u; }

  static void Bind(ClassBinder<Collider2D>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;
  void EngineDestroyed() override;

 private:
  friend class Physics2DWorld;
  bool isTrigger_ = false;
  Vector2 offset_{0.f, 0.f};
  Physics2DWorld* world_ = nullptr;
  unsigned registration_ = 0;
};

}  // namespace engine
