#pragma once
// A tween of a transform's rotation (world or local).
//
// Euler ends: Fast turns each axis the shortest way (within 180 degrees), FastBeyond360 turns by
// exactly the difference of the angles given (720 is two full turns), WorldAxisAdd and
// LocalAxisAdd turn by the given angles about world or local axes on top of the start rotation.
// Quaternion ends (and look-at ends) take the shortest arc. A relative Euler end adds to the
// start angles; a from-tween (Fast, FastBeyond360, quaternion) starts at the end and comes back.
#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine {

enum class RotateMode { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

class RotationTween : public TweenCore {
 public:
  RotationTween(Transform* t, bool local, const Vector3& endEuler, RotateMode mode, double seconds);
  // The end rotation is asked for when the tween starts.
  RotationTween(Transform* t, bool local, std::function<Quaternion()> end, double seconds);

 protected:
  void Startup() override;
  void Evaluate(float eased, int loopIndex) override;

 private:
  Quaternion Read() const;
  void Write(const Quaternion& q) const;

  Ref<Transform> transform_;
  bool local_;
  RotateMode mode_ = RotateMode::Fast;
  Vector3 endEuler_{0, 0, 0};
  std::function<Quaternion()> endRotation_;  // set for quaternion ends

  Quaternion startRotation_{1, 0, 0, 0}, endRotationValue_{1, 0, 0, 0};
  Vector3 startEuler_{0, 0, 0}, changeEuler_{0, 0, 0};
};

}  // namespace engine
