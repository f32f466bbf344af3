/*
 * Keeps a climber's place as the fraction t_ along the ladder's line, which PlaceAt turns into a
 * position and facing. The trigger callbacks pick ladder_, EnterLadder projects the character onto
 * its line, and FixedUpdate advances t_ by the input Update stored. Each way off ends in
 * ExitLadder, which gives movement back to the motor.
 */
#include "engine/character/LadderAction.h"

#include "engine/anim/Animator.h"
#include "engine/character/CharacterMotor.h"
#include "engine/character/Ladder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

CharacterMotor* LadderAction::motor() const { return GetComponent<CharacterMotor>(); }

Ladder* LadderAction::currentLadder() const { return ladder_.Get(); }

void LadderAction::SetAnimatorBool(bool on) {
  CharacterMotor* m = motor();
  Animator* a = m ? m->animator() : nullptr;
  if (a && a->HasParameter("IsUsingLadder", AnimatorParameterType::Bool)) a->SetBool("IsUsingLadder", on);
}

// Needs a ladder with both points set, which both callers check first. Clamping here lets them
// pass a fraction beyond either end.
void LadderAction::PlaceAt(float t) {
  Ladder* l = ladder_.Get();
  Vector3 bottom = l->bottomPoint()->position(), top = l->topPoint()->position();
  t_ = Mathf::Clamp01(t);
  Vector3 flatForward = l->transform()->forward();
  flatForward.y = 0.f;
  transform()->SetPositionAndRotation(Vec3::Lerp(bottom, top, t_), Quat::LookRotation(Vec3::Normalize(flatForward)));
}

bool LadderAction::EnterLadder() {
  Ladder* l = ladder_.Get();
  CharacterMotor* m = motor();
  if (isUsingLadder_ || !l || !l->isActiveAndEnabled() || !m) return false;
  if (!l->bottomPoint() || !l->topPoint()) {
    Log::Warning("Ladder '{}' has no bottom or top point", l->name());
    return false;
  }
  Vector3 bottom = l->bottomPoint()->position(), line = l->topPoint()->position() - bottom;
  float lengthSq = Vec3::SqrMagnitude(line);
  // Projects the character onto the line: on an upright ladder 4 high, standing 1 above the bottom
  // gives 4 / 16 = 0.25. A ladder of no length gives 0 instead of a division by zero.
  float t = lengthSq > 0.f ? Vec3::Dot(transform()->position() - bottom, line) / lengthSq : 0.f;
  m->Stop();
  m->SetLockMovement(true);
  isUsingLadder_ = true;
  climbInput_ = 0.f;
  PlaceAt(t);
  SetAnimatorBool(true);
  onEnterLadder.Invoke();
  return true;
}

void LadderAction::ExitLadder() {
  if (!isUsingLadder_) return;
  isUsingLadder_ = false;
  climbInput_ = 0.f;
  if (CharacterMotor* m = motor()) m->SetLockMovement(false);
  SetAnimatorBool(false);
  // OnTriggerExit keeps the ladder while it is being climbed, so a volume left on the way up is
  // forgotten here, before listeners run.
  if (!inVolume_) ladder_ = nullptr;
  onExitLadder.Invoke();
}

void LadderAction::Update() {
  if (!isUsingLadder_) {
    if (enterInput_.GetButtonDown()) EnterLadder();
    return;
  }
  if (exitInput_.GetButtonDown()) {
    ExitLadder();
    return;
  }
  climbInput_ = verticalInput_.GetAxis();
}

void LadderAction::FixedUpdate() {
  Ladder* l = ladder_.Get();
  if (!isUsingLadder_) return;
  // Checked again on each step, since the ladder or its points can go away during the climb and
  // PlaceAt would dereference them.
  if (!l || !l->bottomPoint() || !l->topPoint()) {
    ExitLadder();
    return;
  }
  float length = Vec3::Distance(l->bottomPoint()->position(), l->topPoint()->position());
  // Dividing by the length turns distance into a fraction: full input at speed 1.5 for 0.02 s on a
  // ladder 3 long adds 0.01.
  float t = t_ + (length > 0.f ? climbInput_ * climbSpeed_ * Time::fixedDeltaTime() / length : 0.f);
  if (CharacterMotor* m = motor())
    if (Animator* a = m->animator(); a && a->HasParameter("InputVertical", AnimatorParameterType::Float))
      a->SetFloat("InputVertical", climbInput_);
  // The input must also point off the end. Someone who gets on at the very bottom has t 0 and
  // would otherwise be let go on the first step.
  if (t >= 1.f && climbInput_ > 0.f) {
    Transform* exit = l->topExitPoint();
    PlaceAt(1.f);
    transform()->SetPosition(exit->position());
    ExitLadder();
  } else if (t <= 0.f && climbInput_ < 0.f) {
    PlaceAt(0.f);
    ExitLadder();
  } else {
    PlaceAt(t);
  }
}

void LadderAction::OnDisable() { ExitLadder(); }

void LadderAction::OnTriggerEnter(Collider* other) {
  Ladder* l = other ? other->GetComponentInParent<Ladder>() : nullptr;
  // A climber passing through another ladder's volume must not have ladder_ switched under them.
  if (!l || isUsingLadder_) return;
  ladder_ = l;
  inVolume_ = true;
}

void LadderAction::OnTriggerExit(Collider* other) {
  Ladder* l = other ? other->GetComponentInParent<Ladder>() : nullptr;
  if (!l || l != ladder_.Get()) return;
  inVolume_ = false;
  // The line may run beyond the volume, so a climber keeps the ladder until ExitLadder.
  if (!isUsingLadder_) ladder_ = nullptr;
}

void LadderAction::Bind(ClassBinder<LadderAction>& b) {
  b.Field("enterInput", &LadderAction::enterInput_);
  b.Field("exitInput", &LadderAction::exitInput_);
  b.Field("verticalInput", &LadderAction::verticalInput_);
  b.Field("climbSpeed", &LadderAction::climbSpeed_);
  b.Field("onEnterLadder", &LadderAction::onEnterLadder);
  b.Field("onExitLadder", &LadderAction::onExitLadder);
  b.Method("EnterLadder", &LadderAction::EnterLadder);
  b.Method("ExitLadder", &LadderAction::ExitLadder);
}

}  // namespace engine
