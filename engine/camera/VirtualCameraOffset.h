#pragma once
// Shifts the shot of the virtual camera on the same object by an offset in the camera's own
// axes, after it has been placed and aimed.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class VirtualCameraOffset : public Behaviour {
 public:
  const Vector3& offset() const { return offset_; }
  void SetOffset(const Vector3& o) { offset_ = o; }

  static void Bind(ClassBinder<VirtualCameraOffset>& b) { b.Field("offset", &VirtualCameraOffset::offset_); }

 private:
  Vector3 offset_{0, 0, 0};
};

}  // namespace engine
