#pragma once
// Rigidbody2D: marks its object, and the 2D colliders below it without a nearer body, as moving
// for the 2D trigger rule (a trigger pair needs a simulated, non-static body on one side). The 2D
// world has no dynamics: the objects move by their transforms.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D t) { bodyType_ = t; }
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool on) { bodyType_ = on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on) { simulated_ = on; }

  static void Bind(ClassBinder<Rigidbody2D>& b);

 private:
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
};

}  // namespace engine
