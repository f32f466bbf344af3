#pragma once
// Tweens of a transform's pose. Each tween has the transform as its target, so it dies with it
// and Tween::KillTarget(transform) ends it. Axis variants move one coordinate and leave the
// others to whatever else moves them. Rotations take Euler angles with a RotateMode, or a
// quaternion (shortest arc).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Tween.h"

namespace engine {

class TransformTweens {
 public:
  static Tween Move(Transform* t, const Vector3& to, float duration);
  static Tween MoveX(Transform* t, float to, float duration);
  static Tween MoveY(Transform* t, float to, float duration);
  static Tween MoveZ(Transform* t, float to, float duration);
  static Tween LocalMove(Transform* t, const Vector3& to, float duration);
  static Tween LocalMoveX(Transform* t, float to, float duration);
  static Tween LocalMoveY(Transform* t, float to, float duration);
  static Tween LocalMoveZ(Transform* t, float to, float duration);

  static Tween Rotate(Transform* t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween Rotate(Transform* t, const Quaternion& to, float duration);
  static Tween LocalRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* t, const Quaternion& to, float duration);
  // Turns the transform's forward towards a world point (the rotation is fixed when it starts).
  static Tween LookAt(Transform* t, const Vector3& worldPoint, float duration, const Vector3& up = Vec3::Up);

  static Tween Scale(Transform* t, const Vector3& to, float duration);
  static Tween Scale(Transform* t, float uniform, float duration);
  static Tween ScaleX(Transform* t, float to, float duration);
  static Tween ScaleY(Transform* t, float to, float duration);
  static Tween ScaleZ(Transform* t, float to, float duration);

  // Through `points` from where the transform is when the tween starts (world or local space).
  static Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear);
  static Tween LocalPath(Transform* t, std::vector<Vector3> points, float duration,
                         PathType type = PathType::Linear);
};

}  // namespace engine
