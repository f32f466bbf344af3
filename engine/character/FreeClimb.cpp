/*
 * Splits climbing between frame input and physics steps: Update stores the axes in h_ and v_, and
 * FixedUpdate turns them into a trial position beside the wall. The move counts only if a ray from
 * that position finds the wall again. Hold then snaps the character to it and renews wallNormal_,
 * which sets the direction of the next step and probe. StartClimb locks the motor's movement, and
 * each way off passes through ExitClimb, which unlocks it.
 */
#include "engine/character/FreeClimb.h"

#include "engine/anim/Animator.h"
#include "engine/character/CharacterInput.h"
#include "engine/character/CharacterMotor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

CharacterMotor* FreeClimb::motor() const { return GetComponent<CharacterMotor>(); }

bool FreeClimb::ProbeWall(const Vector3& feet, const Vector3& direction, float length, RayHit& hit) const {
  return Physics::Raycast(feet + Vec3::Up * chestHeight_, direction, hit, length, climbLayer_,
                          QueryTriggerInteraction::Ignore);
}

void FreeClimb::SetAnimator(float h, float v, bool climbing) {
  CharacterMotor* m = motor();
  Animator* a = m ? m->animator() : nullptr;
  if (!a) return;
  if (a->HasParameter("IsClimbing", AnimatorParameterType::Bool)) a->SetBool("IsClimbing", climbing);
  if (a->HasParameter("InputHorizontal", AnimatorParameterType::Float)) a->SetFloat("InputHorizontal", h);
  if (a->HasParameter("InputVertical", AnimatorParameterType::Float)) a->SetFloat("InputVertical", v);
}

void FreeClimb::Hold(const Vector3& feet, const RayHit& wall) {
  Vector3 n = wall.normal;
  n.y = 0.f;
  n = Vec3::Normalize(n);
  // A normal with no horizontal part gives nothing to face, so the reverse of the current facing
  // stands in. 0.5 separates the squared length of a unit vector, 1, from that of a zero one.
  if (Vec3::SqrMagnitude(n) < 0.5f) n = -transform()->forward();
  wallNormal_ = n;
  // Keep the height of `feet`; stand wallDistance out from the point hit.
  Vector3 at = wall.point + n * wallDistance_;
  // The ray hits at chest height, so only x and z come from the wall; using its y would lift the
  // feet by chestHeight_.
  transform()->SetPositionAndRotation({at.x, feet.y, at.z}, Quat::LookRotation(-n));
}

bool FreeClimb::StartClimb() {
  CharacterMotor* m = motor();
  if (isClimbing_ || !m || !isActiveAndEnabled()) return false;
  Vector3 forward = transform()->forward();
  forward.y = 0.f;
  RayHit hit;
  if (!ProbeWall(transform()->position(), Vec3::Normalize(forward), probeLength_, hit)) return false;
  m->Stop();
  m->SetLockMovement(true);
  isClimbing_ = true;
  // Cleared because a physics step may run before Update next reads the axes.
  h_ = v_ = 0.f;
  Hold(transform()->position(), hit);
  SetAnimator(0.f, 0.f, true);
  onStartClimb.Invoke();
  return true;
}

void FreeClimb::ExitClimb() {
  // Without this test, OnDisable would release a movement lock this climb never took and raise
  // onExitClimb for no climb.
  if (!isClimbing_) return;
  isClimbing_ = false;
  h_ = v_ = 0.f;
  if (CharacterMotor* m = motor()) m->SetLockMovement(false);
  SetAnimator(0.f, 0.f, false);
  onExitClimb.Invoke();
}

bool FreeClimb::TryClimbOnTop(const Vector3& feet) {
  CharacterMotor* m = motor();
  // With the default sizes the ray starts 0.9 ahead of the feet, 0.5 past the wall's face, and 1.7
  // up. Cast down 2.2, it finds a top from 1.7 above the feet to 0.5 below them.
  Vector3 ahead = feet - wallNormal_ * (wallDistance_ + 0.5f) + Vec3::Up * (chestHeight_ + 0.5f);
  RayHit ground;
  int mask = climbLayer_ | (m ? m->groundLayer() : 0);
  if (!Physics::Raycast(ahead, Vec3::Down, ground, chestHeight_ + 1.f, mask, QueryTriggerInteraction::Ignore))
    return false;
  transform()->SetPosition(ground.point);
  ExitClimb();
  return true;
}

void FreeClimb::Update() {
  if (climbInput_.GetButtonDown()) {
    if (isClimbing_)
      ExitClimb();
    else
      StartClimb();
    return;
  }
  if (!isClimbing_) return;
  CharacterInput* in = GetComponent<CharacterInput>();
  h_ = in ? in->horizontalInput().GetAxis() : 0.f;
  v_ = in ? in->verticalInput().GetAxis() : 0.f;
}

void FreeClimb::FixedUpdate() {
  if (!isClimbing_) return;
  SetAnimator(h_, v_, true);
  float dt = Time::fixedDeltaTime();
  Vector3 into = -wallNormal_;
  Vector3 right = Vec3::Cross(Vec3::Up, into);
  Vector3 feet = transform()->position();
  Vector3 next = feet + (right * h_ + Vec3::Up * v_) * (climbSpeed_ * dt);

  if (v_ < 0.f) {
    CharacterMotor* m = motor();
    RayHit ground;
    int mask = m ? m->groundLayer() : 1;
    // Starting 0.1 up keeps the ray from beginning on the ground itself. The rest of its length is
    // one step at full speed, so ground within this step's reach is caught before the wall probe.
    if (Physics::Raycast(feet + Vec3::Up * 0.1f, Vec3::Down, ground, 0.1f + climbSpeed_ * dt, mask,
                         QueryTriggerInteraction::Ignore)) {
      transform()->SetPosition({feet.x, ground.point.y, feet.z});
      ExitClimb();
      return;
    }
  }
  RayHit wall;
  // The extra 0.3 lets the wall recede a little between steps. On a miss the transform is still
  // untouched, which is how a move off the edge is refused.
  if (ProbeWall(next, into, wallDistance_ + 0.3f, wall)) {
    Hold(next, wall);
    return;
  }
  if (v_ > 0.f) TryClimbOnTop(next);  // over the top, or the move is refused
}

void FreeClimb::OnDisable() { ExitClimb(); }

void FreeClimb::Bind(ClassBinder<FreeClimb>& b) {
  b.Field("climbInput", &FreeClimb::climbInput_);
  b.Field("climbLayer", &FreeClimb::climbLayer_);
  b.Field("climbSpeed", &FreeClimb::climbSpeed_);
  b.Field("wallDistance", &FreeClimb::wallDistance_);
  b.Field("chestHeight", &FreeClimb::chestHeight_);
  b.Field("probeLength", &FreeClimb::probeLength_);
  b.Field("onStartClimb", &FreeClimb::onStartClimb);
  b.Field("onExitClimb", &FreeClimb::onExitClimb);
  b.Method("StartClimb", &FreeClimb::StartClimb);
  b.Method("ExitClimb", &FreeClimb::ExitClimb);
}

}  // namespace engine
