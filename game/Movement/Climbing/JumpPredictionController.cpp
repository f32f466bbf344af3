/*
 * Chooses a jump target, moves the body along an arc to it and hands control back at the end.
 * CheckJump asks FindTarget for a point and falls back to FreeJump; both routes go through
 * SetParabola, which stores the arc and sets move. FollowParabola then advances it each physics
 * step and hasEndedJump closes it. curPoint tells the two kinds of jump apart: set for a point,
 * null for a free spot. isMidPoint handles the rest on a pole and can start the next jump from
 * there.
 */
#include "game/Movement/Climbing/JumpPredictionController.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/DetectionCharacterController.h"
#include "game/Movement/Climbing/HandlePoints.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/MovementCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

using engine::RayHit;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

namespace {
void SetPredictedJump(ThirdPersonController& hub, bool on) {
  if (hub.characterAnimation && hub.characterAnimation->animator)
    hub.characterAnimation->animator->SetBool("PredictedJump", on);
}
}  // namespace

void JumpPredictionController::Start() { controller = GetComponent<ThirdPersonController>(); }

void JumpPredictionController::CheckJump() {
  ThirdPersonController& hub = *controller;
  const InputCharacterController& input = *hub.characterInput;
  MovementCharacterController& movement = *hub.characterMovement;
  engine::CharacterController* package = hub.package();
  // A jump needs no arc in progress, a footing (ground or a current point), the edge guard active,
  // a press in this frame and some package input. limitMovement is refreshed only on grounded
  // physics steps, so in the air it keeps its last value.
  if (move || hub.isJumping || (!hub.isGrounded && !curPoint) || !movement.limitMovement || !input.jump || !package ||
      !(package->inputMagnitude() > 0.f))
    return;

  Point* reference = curPoint.Get();
  newPoint = false;
  const Vector3 d = package->moveDirection();
  const Vector3 position = transform()->position();
  // On the ground there is no current point, so the first live point of the row underfoot stands
  // in. FindTarget uses its parent to leave out the row the body is already on.
  if (!reference) {
    RayHit hit;
    if (DetectionCharacterController::CastFromFeet(position, 0.5f, hit, hub.characterDetection->defaultLayer))
      if (HandlePoints* group = hit.transform()->gameObject()->GetComponentInChildren<HandlePoints>())
        for (const auto& p : group->pointsInOrder)
          if (p) {
            reference = p.Get();
            break;
          }
  }

  Point* best = FindTarget(reference);
  // A point that SetParabola refuses as too high or too far leads to a free jump, just as no point
  // does.
  if (best && SetParabola(position, best->transform()->position())) {
    curPoint = best;
    bool pole = best->type == PointType::Pole;
    if (best->type == PointType::Ground) {
      // stopMotion decides what hasEndedJump does on arrival: false gives control back, true keeps
      // the body held on the pole.
      movement.stopMotion = false;
      hub.characterAnimation->JumpPrediction(false);
    } else if (pole) {
      movement.stopMotion = true;
      hub.characterAnimation->JumpPrediction(true);
    }
    hub.DisableController();
    hub.isJumping = true;
    SetPredictedJump(hub, true);
  } else {
    FreeJump(d);
  }
}

Point* JumpPredictionController::FindTarget(Point* reference) {
  ThirdPersonController& hub = *controller;
  std::vector<HandlePoints*> groups;
  hub.characterDetection->FindAheadPoints(groups);
  const Vector3 position = transform()->position();
  const Vector3 m = Vec3::Normalize(hub.package()->moveDirection());
  Point* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  double bestDot = -std::numeric_limits<double>::infinity();
  for (HandlePoints* group : groups) {
    if (group->pointType == PointType::Ledge) continue;
    for (const auto& ref : group->pointsInOrder) {
      Point* p = ref.Get();
      if (!p || p->type == PointType::Ledge || p == curPoint.Get()) continue;
      const Vector3 pos = p->transform()->position();
      const Vector3 dir = FlatDirection(pos - position);
      // With no starting row, the first eligible point becomes the reference, and its whole row is
      // then passed over by the parent test below.
      if (!reference) reference = p;
      if (p->transform()->parent() == reference->transform()->parent()) continue;
      double dot = static_cast<double>(dir.x) * m.x + static_cast<double>(dir.y) * m.y +
                   static_cast<double>(dir.z) * m.z;
      // For unit vectors this keeps points within about 26 degrees of the move direction.
      if (dot <= 0.9) continue;
      float dist = Vec3::SqrMagnitude(pos - position);
      // The first candidate passes because bestDot starts at minus infinity. A later one must be
      // nearer and less than 0.1 worse aligned: against a best of 0.98 at squared distance 9, one
      // with 0.93 at 4 wins.
      if (dist < bestDistance && bestDot - dot < 0.1) {
        bestDot = dot;
        bestDistance = dist;
        best = p;
        newPoint = true;
      }
    }
  }
  return best;
}

void JumpPredictionController::FreeJump(const Vector3& d) {
  ThirdPersonController& hub = *controller;
  const Vector3 position = transform()->position();
  Vector3 end;
  RayHit hit;
  if (DetectionCharacterController::Cast(position, d, hit, 4.f, hub.characterDetection->climbLayer)) {
    float radius = hub.slidingCapsuleCollider ? hub.slidingCapsuleCollider->radius() : 0.f;
    // A wall at a squared distance of 2 or more (about 1.41 units) gives a landing spot two
    // capsule radii off its surface. A closer one leaves no room, and the zero vector then marks
    // that there is no jump.
    end = Vec3::SqrMagnitude(hit.point - position) >= 2.f ? hit.point + hit.normal * (2.f * radius) : Vec3::Zero;
  } else {
    // The move direction is not normalized here, so a length of 0.5 lands 2 units ahead.
    end = position + d * 4.f;
  }
  if (Vec3::Equal(end, Vec3::Zero)) return;
  if (!SetParabola(position, end)) return;
  hub.characterAnimation->JumpPrediction(false);
  // A null curPoint makes hasEndedJump treat this as a free jump.
  curPoint = nullptr;
  hub.characterMovement->stopMotion = true;
  hub.DisableController();
  hub.isJumping = true;
}

bool JumpPredictionController::SetParabola(const Vector3& start, const Vector3& end) {
  distance = Vec3::Distance(start, end);
  // Only a rise is limited by height; a drop counts through the distance. With the defaults, a
  // target 3 ahead and 4 below is exactly 5 away and accepted, while one 2 above is refused. A
  // refusal leaves the stored arc untouched.
  if (end.y - start.y > maxHeight || distance > maxDistance) return false;
  origin = start;
  target = end;
  move = true;
  newPoint = false;
  actualSpeed = 0.f;
  return true;
}

Vector3 JumpPredictionController::SampleParabola(const Vector3& start, const Vector3& end, float height, float t) {
  // s runs from -1 to 1, so the added height is zero at both ends and full at the middle. At t =
  // 0.25, s is -0.5 and a height of 1.5 adds 1.125.
  float s = 2.f * t - 1.f;
  return Vec3::Lerp(start, end, t) + Vec3::Up * (height * (1.f - s * s));
}

void JumpPredictionController::FollowParabola(float length) {
  if (!move) return;
  ThirdPersonController& hub = *controller;
  const float dt = engine::Time::fixedDeltaTime();
  // actualSpeed is the fraction of the arc covered, not a speed, and length is its duration in
  // seconds. The cap at 1 puts the last sample on the target and lets hasEndedJump test for it.
  actualSpeed = std::min(1.f, actualSpeed + dt / length);
  engine::CharacterController* package = hub.package();
  engine::Transform* body = package ? package->transform() : transform();
  body->SetPosition(SampleParabola(origin, target, maxHeight, actualSpeed));
  Vector3 way = FlatDirection(target - origin);
  // Yaw 0 faces +z and 90 faces +x, hence x before z.
  float wanted = std::atan2(way.x, way.z) * engine::Mathf::Rad2Deg;
  float yaw = engine::Mathf::SmoothDampAngle(transform()->eulerAngles().y, wanted, turnSmoothVelocity, 0.1f,
                                             engine::Mathf::Infinity, dt);
  if (engine::Rigidbody* rb = hub.characterMovement->rb.Get()) rb->SetRotation(engine::Quat::Euler(0.f, yaw, 0.f));
}

void JumpPredictionController::hasEndedJump() {
  ThirdPersonController& hub = *controller;
  // A jump to a point must finish its arc. On a pole stopMotion is set, so the controller stays
  // disabled.
  if (actualSpeed >= 1.f && curPoint) {
    if (!hub.characterMovement->stopMotion) hub.EnableController();
    SetPredictedJump(hub, false);
    hub.isJumping = false;
    actualSpeed = delay = 0.f;
    move = false;
  } else if (actualSpeed >= 0.7f && !curPoint) {
    hub.EnableController();
    actualSpeed = delay = 0.f;
    move = false;
  }
}

// Returns true only while the body rests on a pole with no jump under way. Losing the point or
// pressing drop releases the body.
bool JumpPredictionController::isMidPoint() {
  ThirdPersonController& hub = *controller;
  const InputCharacterController& input = *hub.characterInput;
  if (!curPoint || input.drop) {
    curPoint = nullptr;
    hub.EnableController();
    return false;
  }
  if (curPoint->type != PointType::Pole) return false;
  Vector3 direction = Vec3::Normalize({input.movement.x, 0.f, input.movement.y});
  if (!Vec3::Equal(direction, Vec3::Zero)) hub.RotatePlayer(direction);
  hub.characterMovement->smoothSpeed = 0.f;
  if (hub.isJumping) return false;
  // hasEndedJump zeroes delay, so about 0.1 s must pass on the pole before a new jump is
  // considered.
  if (delay < 0.1f) delay += engine::Time::deltaTime();
  else CheckJump();
  return !hub.isJumping;
}

void JumpPredictionController::Bind(engine::ClassBinder<JumpPredictionController>& b) {
  // Only tuning values are bound; the state of a running arc is not.
  b.Field("showDebug", &JumpPredictionController::showDebug)
      .Field("maxHeight", &JumpPredictionController::maxHeight)
      .Field("maxDistance", &JumpPredictionController::maxDistance)
      .Field("accuracy", &JumpPredictionController::accuracy);
}

}  // namespace game::Climbing
