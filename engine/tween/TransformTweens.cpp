/*
 * Builds tweens for a transform's position, rotation and scale in two ways. Positions and scales
 * go through Vector or Axis, which wrap a pair of get and set functions in closures for Tween::To.
 * Rotations and paths need their own start and evaluate steps, so they make a RotationTween or
 * PathTween and pass it to Started. Both ways register the tween, make the transform its target
 * and return a handle that can take further settings.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/PathTween.h"

namespace engine {

namespace {
// Reads and writes go through a weak reference: the tween may outlive the transform by a frame.
Tween Vector(Transform* t, Vector3 (*get)(const Transform&), void (*set)(Transform&, const Vector3&),
             const Vector3& to, float duration) {
  Ref<Transform> ref(t);
  Tween tween = Tween::To<Vector3>([ref, get] { return get(*ref); },
                                   [ref, set](Vector3 v) {
                                     if (Transform* x = ref.Get()) set(*x, v);
                                   },
                                   to, duration);
  return tween.SetTarget(t);
}

Tween Axis(Transform* t, Vector3 (*get)(const Transform&), void (*set)(Transform&, const Vector3&), int axis,
           float to, float duration) {
  Ref<Transform> ref(t);
  Tween tween = Tween::To<float>([ref, get, axis] { return get(*ref)[axis]; },
                                 [ref, get, set, axis](float v) {
                                   Transform* x = ref.Get();
                                   if (!x) return;
                                   // The whole vector is read again on each write, so a MoveX and
                                   // a MoveY can run on the same transform: if y has become 3
                                   // meanwhile, setting x to 5 writes 3 back for y.
                                   Vector3 p = get(*x);
                                   p[axis] = v;
                                   set(*x, p);
                                 },
                                 to, duration);
  return tween.SetTarget(t);
}

// These free functions give the getters and setters a common signature, so that Vector and Axis
// can take them as plain function pointers.
Vector3 WorldPosition(const Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, const Vector3& v) { t.SetPosition(v); }
Vector3 LocalPosition(const Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
Vector3 LocalScale(const Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, const Vector3& v) { t.SetLocalScale(v); }

// SetTarget returns a reference to the temporary handle from Start, so the result must be returned
// by value, which copies the handle before the temporary goes away.
Tween Started(Transform* t, std::shared_ptr<TweenCore> core) { return Tween::Start(std::move(core)).SetTarget(t); }
}  // namespace

Tween TransformTweens::Move(Transform* t, const Vector3& to, float d) { return Vector(t, WorldPosition, SetWorldPosition, to, d); }
Tween TransformTweens::MoveX(Transform* t, float to, float d) { return Axis(t, WorldPosition, SetWorldPosition, 0, to, d); }
Tween TransformTweens::MoveY(Transform* t, float to, float d) { return Axis(t, WorldPosition, SetWorldPosition, 1, to, d); }
Tween TransformTweens::MoveZ(Transform* t, float to, float d) { return Axis(t, WorldPosition, SetWorldPosition, 2, to, d); }
Tween TransformTweens::LocalMove(Transform* t, const Vector3& to, float d) { return Vector(t, LocalPosition, SetLocalPosition, to, d); }
Tween TransformTweens::LocalMoveX(Transform* t, float to, float d) { return Axis(t, LocalPosition, SetLocalPosition, 0, to, d); }
Tween TransformTweens::LocalMoveY(Transform* t, float to, float d) { return Axis(t, LocalPosition, SetLocalPosition, 1, to, d); }
Tween TransformTweens::LocalMoveZ(Transform* t, float to, float d) { return Axis(t, LocalPosition, SetLocalPosition, 2, to, d); }

Tween TransformTweens::Rotate(Transform* t, const Vector3& euler, float d, RotateMode mode) {
  return Started(t, std::make_shared<RotationTween>(t, false, euler, mode, d));
}
// Wrapping the quaternion in a function selects the RotationTween constructor for quaternion ends,
// which slerps and leaves the mode unused.
Tween TransformTweens::Rotate(Transform* t, const Quaternion& to, float d) {
  return Started(t, std::make_shared<RotationTween>(t, false, [to] { return to; }, d));
}
Tween TransformTweens::LocalRotate(Transform* t, const Vector3& euler, float d, RotateMode mode) {
  return Started(t, std::make_shared<RotationTween>(t, true, euler, mode, d));
}
Tween TransformTweens::LocalRotate(Transform* t, const Quaternion& to, float d) {
  return Started(t, std::make_shared<RotationTween>(t, true, [to] { return to; }, d));
}

// The direction is worked out in a closure that RotationTween calls from Startup, so moves the
// transform makes during a delay are taken into account.
Tween TransformTweens::LookAt(Transform* t, const Vector3& worldPoint, float d, const Vector3& up) {
  Ref<Transform> ref(t);
  auto end = [ref, worldPoint, up] {
    Vector3 towards = worldPoint - ref->position();
    // When the transform is at the point itself there is no direction to look in, so the current
    // rotation becomes the end.
    return Vec3::SqrMagnitude(towards) > 0 ? Quat::LookRotation(towards, up) : ref->rotation();
  };
  return Started(t, std::make_shared<RotationTween>(t, false, end, d));
}

Tween TransformTweens::Scale(Transform* t, const Vector3& to, float d) { return Vector(t, LocalScale, SetLocalScale, to, d); }
Tween TransformTweens::Scale(Transform* t, float uniform, float d) { return Scale(t, Vector3(uniform), d); }
Tween TransformTweens::ScaleX(Transform* t, float to, float d) { return Axis(t, LocalScale, SetLocalScale, 0, to, d); }
Tween TransformTweens::ScaleY(Transform* t, float to, float d) { return Axis(t, LocalScale, SetLocalScale, 1, to, d); }
Tween TransformTweens::ScaleZ(Transform* t, float to, float d) { return Axis(t, LocalScale, SetLocalScale, 2, to, d); }

// The points should not include the transform's own position, since PathTween puts it in front of
// them.
Tween TransformTweens::Path(Transform* t, std::vector<Vector3> points, float d, PathType type) {
  return Started(t, std::make_shared<PathTween>(t, false, std::move(points), type, d));
}
Tween TransformTweens::LocalPath(Transform* t, std::vector<Vector3> points, float d, PathType type) {
  return Started(t, std::make_shared<PathTween>(t, true, std::move(points), type, d));
}

}  // namespace engine
