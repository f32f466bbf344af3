#pragma once
// The body of a virtual camera that keeps it at an offset from its follow target, catching up
// with the target through damping per axis.
//
// The offset and the damping axes are those of the binding frame: the target's heading with the
// world up (the camera swings round behind a turning target), or the world axes. Damping d on an
// axis closes 99 % of the gap on that axis in d seconds (exponential); 0 snaps. A camera that has
// just become live starts on the offset point.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Transform;

enum class FollowBinding { LockToTargetWithWorldUp = 0, WorldSpace = 1 };

class FollowOffsetBody : public Behaviour {
 public:
  const Vector3& followOffset() const { return followOffset_; }
  void SetFollowOffset(const Vector3& o) { followOffset_ = o; }
  const Vector3& damping() const { return damping_; }
  void SetDamping(const Vector3& d) { damping_ = d; }
  FollowBinding binding() const { return binding_; }
  void SetBinding(FollowBinding b) { binding_ = b; }

  // Where the camera goes this frame; `previous` is where it was (none: snap).
  Vector3 Solve(const Transform& target, const Vector3* previous, float dt) const;
  // The fraction of a gap closed in dt seconds with damping d.
  static float DampFraction(float d, float dt);

  static void Bind(ClassBinder<FollowOffsetBody>& b) {
    b.Field("followOffset", &FollowOffsetBody::followOffset_);
    b.Field("damping", &FollowOffsetBody::damping_);
    b.Field("binding", &FollowOffsetBody::binding_, FieldOptions{EnumAs::Name});
  }

 private:
  Quaternion Frame(const Transform& target) const;
  Vector3 followOffset_{0, 0, -10};
  Vector3 damping_{1, 1, 1};
  FollowBinding binding_ = FollowBinding::LockToTargetWithWorldUp;
};

}  // namespace engine
