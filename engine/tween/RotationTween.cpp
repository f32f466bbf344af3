/*
 * Turns a transform in one of two ways, chosen by whether endRotation_ is set. Startup reads the
 * current rotation and fixes the start and the end or change, then Evaluate computes a rotation
 * from those stored values and Write applies it. Nothing accumulates from frame to frame, so
 * progress can be evaluated in any order.
 */
#include "engine/tween/RotationTween.h"

#include <utility>

#include "engine/core/Math.h"

namespace engine {

RotationTween::RotationTween(Transform* t, bool local, const Vector3& endEuler, RotateMode mode, double seconds)
    : transform_(t), local_(local), mode_(mode), endEuler_(endEuler) {
  duration = seconds;
}

RotationTween::RotationTween(Transform* t, bool local, std::function<Quaternion()> end, double seconds)
    : transform_(t), local_(local), endRotation_(std::move(end)) {
  duration = seconds;
}

Quaternion RotationTween::Read() const { return local_ ? transform_->localRotation() : transform_->rotation(); }

void RotationTween::Write(const Quaternion& q) const {
  Transform* t = transform_.Get();
  if (!t) return;
  if (local_) t->SetLocalRotation(q);
  else t->SetRotation(q);
}

void RotationTween::Startup() {
  const Quaternion current = Read();
  startRotation_ = current;
  if (endRotation_) {
    Quaternion end = endRotation_();
    // The offset is multiplied on the right, so it turns about the current rotation's own axes.
    if (relative) end = current * end;
    if (from) std::swap(startRotation_, end);
    endRotationValue_ = end;
    return;
  }
  if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
    changeEuler_ = endEuler_;
    return;
  }
  const Vector3 currentEuler = Quat::ToEuler(current);
  Vector3 a = currentEuler;
  Vector3 b = relative ? currentEuler + endEuler_ : endEuler_;
  if (from) std::swap(a, b);
  // From 350 to 10 degrees, DeltaAngle gives 20, so b becomes 370 and the turn is 20 instead of
  // -340.
  if (mode_ == RotateMode::Fast && !relative)
    for (int i = 0; i < 3; ++i) b[i] = a[i] + Mathf::DeltaAngle(a[i], b[i]);
  startEuler_ = a;
  changeEuler_ = b - a;
}

void RotationTween::Evaluate(float eased, int loopIndex) {
  const float k = eased + (loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.f);
  if (endRotation_) {
    Write(Quat::SlerpUnclamped(startRotation_, endRotationValue_, eased));
    return;
  }
  switch (mode_) {
    // The side of the product chooses the axes: on the left the turn is about the outer axes, on
    // the right about the start rotation's own.
    case RotateMode::WorldAxisAdd: Write(Quat::Euler(changeEuler_ * k) * startRotation_); break;
    case RotateMode::LocalAxisAdd: Write(startRotation_ * Quat::Euler(changeEuler_ * k)); break;
    default: Write(Quat::Euler(startEuler_ + changeEuler_ * k)); break;
  }
}

}  // namespace engine
