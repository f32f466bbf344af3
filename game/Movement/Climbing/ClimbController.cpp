/*
 * Drives ledge climbing through three entry points that share one set of fields. ClimbCheck starts
 * a move from the ground, ClimbUpdate advances it frame by frame, and onAnimatorIK places hands
 * and feet on what the frame step found. The flags toLedge and onLedge carry the phase: toLedge
 * means a move is being matched to `target` and `targetRot`, onLedge means the body hangs and
 * takes stick input. Settle passes from the first to the second, while ClimbFromLedge and
 * JumpToLedge pass back. A move's starter must fill target, rotation and time window before
 * ClimbUpdate matches it.
 */
#include "game/Movement/Climbing/ClimbController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/DetectionCharacterController.h"
#include "game/Movement/Climbing/HandlePoints.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

using engine::AvatarIKGoal;
using engine::AvatarTarget;
using engine::HumanBodyBones;
using engine::Quaternion;
using engine::RayHit;
using engine::Vector2;
using engine::Vector3;
namespace Vec3 = engine::Vec3;
namespace Quat = engine::Quat;

namespace {
// Drops the height, so a rotated grab offset shifts a ray origin sideways and in depth while the
// caller sets y itself.
Vector3 Flatten(const Vector3& v) { return {v.x, 0.f, v.z}; }

// A missing animator or bone gives the zero vector, which CalculateIKPositions takes as "no
// target", so a limb without a bone is not pulled towards the world origin.
Vector3 BonePosition(engine::Animator* a, HumanBodyBones bone) {
  engine::Transform* t = a ? a->GetBoneTransform(bone) : nullptr;
  return t ? t->position() : Vector3(0.f);
}

// Does nothing when the state handler or its camera is absent, so a grab works without a camera in
// the scene.
void SwitchOnClimbingCamera() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (!hub) return;
  if (engine::VirtualCamera* cam = hub->ClimbingVirtualCamera.Get()) cam->gameObject()->SetActive(true);
}
}  // namespace

// The sibling references are copied once from the hub, so the hub must already hold them here.
// ClimbCheck and ClimbUpdate use them without a null test.
void ClimbController::Start() {
  curLedge = nullptr;
  characterController = GetComponent<ThirdPersonController>();
  if (ThirdPersonController* hub = characterController.Get()) {
    characterAnimation = hub->characterAnimation;
    characterDetection = hub->characterDetection;
  }
}

// Looked up on each call instead of being cached. The result can be null, and callers that go on
// to use it test it first; CalculateIKPositions relies on the test in onAnimatorIK.
engine::Animator* ClimbController::animator() const {
  return characterAnimation ? characterAnimation->animator.Get() : nullptr;
}

// ---- from the ground

bool ClimbController::ClimbCheck() {
  // The answer is rebuilt on each check, so a refused check also clears `active` left from an
  // earlier climb.
  active = false;
  ThirdPersonController& hub = *characterController;
  if (hub.dummy || !hub.isGrounded) return false;
  onLedge = false;
  const InputCharacterController& input = *hub.characterInput;
  const DetectionCharacterController& detection = *characterDetection;

  // The toLedge test keeps a held jump from starting a second grab while the first is still being
  // matched.
  if (input.jump && !toLedge) {
    RayHit hit;
    ledgeFound = detection.FindLedgeCollision(hit);
    if (ledgeFound) {
      // ReachLedge has to come first: the foot probe needs the grab point it returns. The rotation
      // looks against the face normal, so a face with normal (0,0,-1) turns the body to look along
      // +z.
      target = ReachLedge(hit);
      targetRot = Quat::LookRotation(-hit.normal);
      wallFound = detection.FindFootCollision(target, targetRot, hit.normal);
      // A wall below the grab point gives the feet something to press on, hence the braced hang;
      // without one the legs dangle in the free hang.
      curClimbState = wallFound ? ClimbState::BHanging : ClimbState::FHanging;
      SwitchOnClimbingCamera();
      characterAnimation->HangLedge(curClimbState);
      active = true;
      startTime = 0.f;
      endTime = 0.2f;
    } else {
      // Clears what an earlier grab left behind, so a failed search keeps no old target.
      target = Vec3::Zero;
      targetRot = Quat::Identity;
    }
  }

  if (input.drop && hub.isGrounded) {
    RayHit hit;
    if (detection.FindDropLedgeCollision(hit)) {
      target = ReachLedge(hit);
      targetRot = Quat::LookRotation(-hit.normal);
      engine::Transform* t = transform();
      // Turns the body to look out along the face normal, the opposite way to targetRot.
      // ClimbUpdate then swings it round towards the wall while the drop clip plays.
      t->SetRotation(Quat::FromToRotation(t->forward(), hit.normal) * t->rotation());
      wallFound = detection.FindFootCollision(target, targetRot, hit.normal);
      if (wallFound) {
        characterAnimation->DropToBraced(ClimbState::BHanging);
        curClimbState = ClimbState::BHanging;
      } else {
        characterAnimation->DropToFree(ClimbState::FHanging);
        curClimbState = ClimbState::FHanging;
      }
      active = true;
      // Matching waits until 30% of the drop clip has played and must be done by 45%. The turn in
      // ClimbUpdate starts at the same startTime.
      startTime = 0.3f;
      endTime = 0.45f;
    }
  }
  return active;
}

// Picks the grab point nearest to the body, records the ledge, and takes the body away from the
// normal controller. A ledge without points gives the zero vector, yet the move still starts, so
// ledges need a HandlePoints group with points in it.
Vector3 ClimbController::ReachLedge(const RayHit& hit) {
  engine::Transform* ledge = hit.transform();
  curLedge = ledge ? ledge->gameObject() : nullptr;
  Vector3 result(0.f);
  HandlePoints* group = ledge ? ledge->gameObject()->GetComponentInChildren<HandlePoints>() : nullptr;
  if (Point* nearest = group ? group->GetClosestPoint(transform()->position()) : nullptr) {
    result = nearest->transform()->position();
    // The target is matched by the left hand. At the rightmost point the right hand would reach
    // past the end, so the target moves half a unit back along the ledge.
    if (nearest == group->furthestRight.Get()) result -= ledge->right() * 0.5f;
  }
  characterController->DisableController();
  toLedge = true;
  return result;
}

// ---- the action's frame step

bool ClimbController::ClimbUpdate() {
  ThirdPersonController& hub = *characterController;
  InputCharacterController& input = *hub.characterInput;
  const bool hanging = curClimbState != ClimbState::None;
  // The lock follows the hang state as it stood at the start of this frame, so a climb-up or
  // let-go later in the frame unlocks input on the next one.
  if (input.tpInput) input.tpInput->SetLockInput(hanging);
  input.isLocked = hanging;

  // Ends the action after LetGo, which clears curLedge but leaves `active` set. The action thus
  // lasts until the body has been released as well.
  if (!hub.dummy && !curLedge) active = false;

  if (onLedge && hub.dummy) {
    ClimbMovement(input.movement);
    // Drop with a centred stick lets go; drop with a direction is left to ClimbMovement as a
    // downward hop. The two do not clash, since JumpToLedge returns at once on a zero stick.
    if (input.drop && engine::Vec2::Equal(input.movement, engine::Vec2::Zero)) LetGo();
  }
  // A settled hang stops here. What follows is for a move still on its way to its target.
  if (!toLedge) return active;

  const engine::AnimatorStateSnapshot& state = characterAnimation->animState;
  AnimationCharacterController& animation = *characterAnimation;
  // The offset is given in the target's own frame, so it is rotated by targetRot to suit ledges
  // facing different ways.
  if (state.IsName("Idle To Braced Hang") || state.IsName("Idle To Freehang")) {
    rotTime = 0.f;
    Vector3 offset = Quat::Rotate(targetRot, wallFound ? BracedHangOffset : FreeHangOffset);
    // The grab closes its window at a fixed 0.56 of the clip and takes just the start from
    // startTime.
    animation.SetMatchTarget(AvatarTarget::LeftHand, target, targetRot, offset, startTime, 0.56f);
  } else if (!state.IsName("Hanging Movement") && jumping) {
    // Hops are told by the `jumping` flag, not by clip name, so one branch serves the different
    // hop clips. The "Hanging Movement" test holds matching back until the animator has left the
    // hang.
    rotTime = 0.f;
    animation.SetMatchTarget(AvatarTarget::LeftHand, target, targetRot, Quat::Rotate(targetRot, BracedHangOffset),
                             startTime, endTime);
  } else if (state.IsName("Braced Hang To Crouch") || state.IsName("Freehang Climb")) {
    rotTime = 0.f;
    AvatarTarget foot = curClimbState == ClimbState::BHanging ? AvatarTarget::LeftFoot : AvatarTarget::RightFoot;
    animation.SetMatchTarget(foot, target, targetRot, Vec3::Zero, startTime, endTime);
    // Clearing the state here is what tells Settle that this move ends the climb and not in
    // another hang.
    curClimbState = ClimbState::None;
    animation.DropLedge(ClimbState::None);
  } else if (state.IsName("Drop To Freehang") || state.IsName("Drop To Bracedhang")) {
    rotTime = 0.f;
    Vector3 offset = wallFound ? Quat::Rotate(targetRot, -BracedHangOffset) : Vec3::Zero;
    animation.SetMatchTarget(AvatarTarget::LeftHand, target, targetRot, offset, startTime, endTime);
  } else {
    return active;
  }

  if (state.normalizedTime >= startTime && rotTime <= 1.f) {
    // The branches above reset rotTime, so the blend factor is this frame's share of 0.15 seconds.
    // A frame of 0.015 s closes a tenth of the angle still left, which makes the turn ease out.
    rotTime += engine::Time::deltaTime() / 0.15f;
    transform()->SetRotation(Quat::Slerp(transform()->rotation(), targetRot, rotTime));
  }
  engine::Animator* a = animator();
  // The current state is one of the moves when this is reached, so a transition on the base layer
  // means the move is blending out and can settle.
  if (!a || !a->IsInTransition(0)) return active;
  Settle();
  return active;
}

// Turns a finished move into a hang. The limb positions are taken from the bones so that the IK
// pass, which starts once onLedge is set, has hand targets even before IKSolver has run.
void ClimbController::Settle() {
  jumping = false;
  onLedge = true;
  toLedge = false;
  engine::Animator* a = animator();
  leftHandPosition = BonePosition(a, HumanBodyBones::LeftHand);
  rightHandPosition = BonePosition(a, HumanBodyBones::RightHand);
  leftFootPosition = BonePosition(a, HumanBodyBones::LeftFoot);
  rightFootPosition = BonePosition(a, HumanBodyBones::RightFoot);
  // No hang kind is left after a climb-up, so the action ends and the onLedge set above is taken
  // back.
  if (curClimbState == ClimbState::None) {
    active = false;
    onLedge = false;
  }
}

// Forgets the ledge and its points and starts the fall. `active` is left alone: ClimbUpdate clears
// it once the body is no longer held.
void ClimbController::LetGo() {
  wallFound = false;
  curLedge = nullptr;
  targetPoint = nullptr;
  currentPoint = nullptr;
  onLedge = false;
  curClimbState = ClimbState::None;
  characterController->isJumping = true;
  characterAnimation->DropLedge(ClimbState::None);
}

// ---- the hang

void ClimbController::ClimbMovement(const Vector2& direction) {
  if (curClimbState == ClimbState::FHanging) curOriginGrabOffset = originHandIKFreeOffset;
  else if (curClimbState == ClimbState::BHanging) curOriginGrabOffset = originHandIKBracedOffset;

  const bool inHangState = characterAnimation->animState.IsName("Hanging Movement");
  // A centred stick matches one of the two tests whatever horizontalMovement holds, so it counts
  // as a change and probes the ledge again each frame. Going from 0 to 0.5 also counts; staying at
  // 0.5 does not.
  const bool sideChanged = (direction.x >= 0.f && horizontalMovement <= 0.f) ||
                           (direction.x <= 0.f && horizontalMovement >= 0.f) || !inHangState;
  if (sideChanged) reachedEnd = false;
  // reachedEnd is a latch. Once a probe fails, pushing on the same way is not probed again until
  // the stick centres or reverses, or the animator leaves the hang state.
  if (sideChanged || !reachedEnd) {
    horizontalMovement = direction.x;
    if (!CheckValidMovement(direction.x)) {
      reachedEnd = true;
      engine::Log::Info("reachedEnd True");
    }
  }

  // Order matters: the probe above may move the body and change wallFound, IKSolver casts from the
  // new pose, and the hang kind must be switched before it is passed to the animator.
  IKSolver();
  ChangeBracedFreeHang();
  characterAnimation->HangMovement(reachedEnd ? 0.f : direction.x, curClimbState);

  const InputCharacterController& input = *characterController->characterInput;
  if ((!input.jump && !input.drop) || !characterAnimation->animState.IsName("Hanging Movement")) return;
  // Climbing up needs the stick nearly straight up: (0.2, 0.9) qualifies, (0.4, 0.9) does not. If
  // there is no room or no top to stand on, the press falls through to a hop, which needs a wall
  // to push off from.
  if (direction.y > 0.8f && direction.x > -0.3f && direction.x < 0.3f && onLedge && ClimbFromLedge()) return;
  if (wallFound) JumpToLedge(direction.x, direction.y, input.drop);
}

// Tells whether the ledge goes on under the hand on the side of travel, and on the way updates
// curLedge, wallFound and the body's pose. A translation of 0 gives false but still does those
// updates.
bool ClimbController::CheckValidMovement(float translation) {
  const DetectionCharacterController& detection = *characterDetection;
  engine::Transform* t = transform();
  const Vector3 P = t->position();
  const Quaternion R = t->rotation();
  const Vector3 g = curOriginGrabOffset;
  const Vector3 forward = t->forward();
  const float handHeight = P.y + g.y - 0.05f;

  Vector3 left = LHand->position() + Flatten(Quat::Rotate(R, {g.x - 0.18f, g.y, g.z}));
  Vector3 right = RHand->position() + Flatten(Quat::Rotate(R, g));
  left.y = right.y = handHeight;
  RayHit leftHit, rightHit;
  bool leftFound = DetectionCharacterController::Cast(left, forward, leftHit, IKHandRayLength, detection.ledgeLayer);
  bool rightFound = DetectionCharacterController::Cast(right, forward, rightHit, IKHandRayLength, detection.ledgeLayer);

  bool result = false;
  if (translation < 0.f && leftFound) {
    result = true;
    // Shimmying can cross onto an adjoining ledge object, so the ledge under the leading hand
    // becomes the current one.
    curLedge = leftHit.transform()->gameObject();
  } else if (translation > 0.f && rightFound) {
    result = true;
    curLedge = rightHit.transform()->gameObject();
  }

  const float wallLength = IKFootRayLength + 0.1f;
  if (curClimbState == ClimbState::BHanging) {
    // Losing the wall takes two misses 0.2 apart near the body's middle, while gaining it below
    // takes two hits 0.8 apart. The gap between the tests keeps the hang from flickering at a
    // wall's edge.
    if (!DetectionCharacterController::Cast(P + Quat::Rotate(R, {-0.1f, 0.f, 0.f}), forward, wallLength,
                                            detection.wallLayer) &&
        !DetectionCharacterController::Cast(P + Quat::Rotate(R, {0.1f, 0.f, 0.f}), forward, wallLength,
                                            detection.wallLayer))
      wallFound = false;
  } else if (curClimbState == ClimbState::FHanging) {
    Vector3 a = P + Quat::Rotate(R, {g.x - 0.45f, g.y, g.z});
    Vector3 b = P + Quat::Rotate(R, {g.x + 0.35f, g.y, g.z});
    a.y = b.y = P.y + 0.5f;
    if (DetectionCharacterController::Cast(a, forward, wallLength, detection.wallLayer) &&
        DetectionCharacterController::Cast(b, forward, wallLength, detection.wallLayer))
      wallFound = true;
  }

  if (leftFound && rightFound) {
    // Up crossed with the left-to-right hand line points from the face back to the body: (1,0,0)
    // gives (0,0,-1). Any height difference between the hands drops out, so the body stays
    // upright.
    Vector3 n = Vec3::Normalize(Vec3::Cross(Vec3::Up, rightHit.point - leftHit.point));
    t->SetRotation(Quat::LookRotation(-n));
    const bool braced = curClimbState == ClimbState::BHanging;
    Vector3 o = P - t->forward() * 0.25f + Vector3(0.f, g.y, 0.f);
    RayHit face;
    float length = braced ? distanceToLedgeBraced + 0.2f : distanceToLedgeFree + 0.12f;
    if (DetectionCharacterController::Cast(o, -n, face, length, detection.ledgeLayer)) {
      float k = braced ? distanceToLedgeBraced : distanceToLedgeFree;
      // Sets x and z at distance k out from the face and keeps the height. With the face at z = 2,
      // normal (0,0,-1) and k = 0.3, the body goes to z = 1.7.
      t->SetPosition({face.point.x + k * face.normal.x, P.y, face.point.z + k * face.normal.z});
    }
  }
  return result;
}

void ClimbController::IKSolver() {
  const DetectionCharacterController& detection = *characterDetection;
  engine::Transform* t = transform();
  const Vector3 P = t->position();
  const Quaternion R = t->rotation();
  const Vector3 g = curOriginGrabOffset;
  // Feet start from zero, meaning no target, while hands keep their last point when a ray misses.
  leftFootPosition = rightFootPosition = Vec3::Zero;

  RayHit hit;
  Vector3 left = LHand->position() + Flatten(Quat::Rotate(R, {-g.x, g.y, g.z}));
  left.y = P.y + g.y;
  // Both hand rays slant down and in towards the body's middle, so a hand near the end of a ledge
  // still tends to hit it.
  if (DetectionCharacterController::Cast(left, Quat::Rotate(R, Vec3::Normalize({0.25f, -0.15f, 1.f})), hit,
                                         IKHandRayLength, detection.ledgeLayer))
    leftHandPosition = hit.point;
  Vector3 right = RHand->position() + Flatten(Quat::Rotate(R, g));
  right.y = P.y + g.y;
  if (DetectionCharacterController::Cast(right, Quat::Rotate(R, Vec3::Normalize({-0.25f, -0.15f, 1.f})), hit,
                                         IKHandRayLength, detection.ledgeLayer))
    rightHandPosition = hit.point;

  auto foot = [&](const engine::Ref<engine::Transform>& marker, Vector3& footTarget, AvatarIKGoal goal) {
    RayHit footHit;
    // The foot target stands 0.15 off the wall along its normal, leaving room between the ankle
    // and the surface.
    if (DetectionCharacterController::Cast(marker->position() + Quat::Rotate(R, originFootIKOffset), t->forward(),
                                           footHit, IKFootRayLength, detection.wallLayer))
      footTarget = footHit.point + footHit.normal * 0.15f;
    else if (engine::Animator* a = animator())
      a->SetIKPositionWeight(goal, 0.f);
  };
  foot(LFoot, leftFootPosition, AvatarIKGoal::LeftFoot);
  foot(RFoot, rightFootPosition, AvatarIKGoal::RightFoot);
}

void ClimbController::ChangeBracedFreeHang() {
  if (!curLedge) return;
  if ((wallFound && curClimbState != ClimbState::BHanging) || (!wallFound && curClimbState != ClimbState::FHanging)) {
    curClimbState = wallFound ? ClimbState::BHanging : ClimbState::FHanging;
    // Remembers where the left hand is at the moment of the switch, at the ledge's own height, so
    // StartHang can hold it there while the body changes pose.
    HandPosition = BonePosition(animator(), HumanBodyBones::LeftHand);
    HandPosition.y = curLedge->transform()->position().y;
  }
  // Started each frame, not just on a switch, because the animator may enter the switching clip
  // some frames later. StartHang does nothing outside those clips.
  StartCoroutine(StartHang());
}

engine::Routine ClimbController::StartHang() {
  co_await engine::WaitForEndOfFrame();
  engine::Animator* a = animator();
  if (!a) co_return;
  engine::AnimatorStateSnapshot now = a->GetCurrentState(0);
  if (now.IsName("Free Hang To Braced") || now.IsName("Braced To FreeHang"))
    characterAnimation->SetMatchTarget(AvatarTarget::LeftHand, HandPosition, transform()->rotation(), Vec3::Zero, 0.f,
                                       0.001f);
}

// Starts the climb-up when the ray from between the hands finds a spot, whose hit point becomes
// the foot target. On failure nothing is changed, which lets the caller try a hop instead.
bool ClimbController::ClimbFromLedge() {
  Vector3 origin = (leftHandPosition + rightHandPosition) * 0.5f;
  origin.y = leftHandPosition.y;
  RayHit hit;
  if (!characterDetection->ThrowClimbRay(origin, transform()->forward(), IKHandRayLength, hit)) return false;
  if (curClimbState == ClimbState::BHanging) {
    characterAnimation->BracedClimb();
    startTime = 0.7f;
  } else {
    characterAnimation->FreeClimb();
    startTime = 0.8f;
  }
  endTime = 1.f;
  target = hit.point;
  targetRot = transform()->rotation();
  // Swapping the two flags stops the shimmy and hands the move to the matching half of
  // ClimbUpdate.
  onLedge = false;
  toLedge = true;
  return true;
}

void ClimbController::JumpToLedge(float horizontal, float vertical, bool drop) {
  if (horizontal == 0.f && vertical == 0.f) return;
  // The hop leaves from the right hand when the body is stopped at the right end, and otherwise
  // from the left.
  const Vector3 hand = horizontalMovement > 0.f && reachedEnd ? rightHandPosition : leftHandPosition;
  HandlePoints* group = curLedge ? curLedge->GetComponentInChildren<HandlePoints>() : nullptr;
  currentPoint = group ? group->GetClosestPoint(hand) : nullptr;
  if (!currentPoint) return;
  float xDistance = 0.f;
  const Neighbour* neighbour = CandidatePointOnDirection({horizontal, vertical, 0.f}, currentPoint.Get(),
                                                         currentPoint->neighbours, xDistance, drop);
  if (!neighbour) return;

  Point* point = neighbour->target.Get();
  engine::Transform* pointGroup = point->transform()->parent();
  // Relies on the scene hierarchy: a point's parent is its group, and the group's parent is the
  // ledge.
  curLedge = pointGroup->parent()->gameObject();
  target = point->transform()->position();
  targetRot = curLedge->transform()->rotation();
  targetPoint = point;
  HandlePoints* targetGroup = pointGroup->GetComponent<HandlePoints>();
  if (targetGroup && targetGroup->furthestRight.Get() == point)
    target -= Quat::Rotate(point->transform()->rotation(), {0.5f, 0.f, 0.f});
  onLedge = false;
  toLedge = true;
  jumping = true;
  wallFound = characterDetection->FindFootCollision(target, targetRot, -point->transform()->forward());

  Vector3 direction = neighbour->direction;
  // A neighbour almost straight above or below is treated as a vertical hop. With the default
  // limit of 0.35, a sideways offset of 0.2 clears direction.x, and 0.5 keeps the diagonal.
  if (direction.y != 0.f && xDistance > -smallHopMaxDistance && xDistance < smallHopMaxDistance) direction.x = 0.f;
  // startTime and endTime go by reference, so the animation side can set the window that
  // ClimbUpdate uses for this hop.
  characterAnimation->LedgeToLedge(curClimbState, direction, startTime, endTime);
}

const Neighbour* ClimbController::CandidatePointOnDirection(const Vector3& inputDirection, const Point* from,
                                                            const std::vector<Neighbour>& candidatePoints,
                                                            float& xDistance, bool drop) const {
  if (!from) return nullptr;
  const engine::Transform* f = from->transform();
  const Vector3 want = Vec3::Normalize(inputDirection);
  const Neighbour* best = nullptr;
  float bestAngle = engine::Mathf::Infinity;
  for (const Neighbour& n : candidatePoints) {
    const Point* to = n.target.Get();
    if (!to) continue;
    const Vector3 toPos = to->transform()->position();
    if (!drop && toPos.y + 0.6f < f->position().y) continue;
    if (drop && !(toPos.y < f->position().y)) continue;
    // The offset is measured in the point's own axes, so stick right means right along the ledge
    // whichever way it faces. Depth is left out of the angle.
    Vector3 l = f->InverseTransformDirection(toPos - f->position());
    float dot = Vec3::Dot(want, Vec3::Normalize({l.x, l.y, 0.f}));
    // Rounding can push the dot product just past 1, where acos gives NaN; the clamp keeps a
    // perfectly aligned neighbour from being lost.
    float angle = std::acos(std::clamp(dot, -1.f, 1.f)) * engine::Mathf::Rad2Deg;
    // For a stick of (1, 0), a neighbour at (1, 0.5) is about 27 degrees off and qualifies, while
    // one at (1, 1) is 45 degrees off and does not.
    if (angle < 40.f && angle < bestAngle) {
      best = &n;
      bestAngle = angle;
      xDistance = l.x;
    }
  }
  return best;
}

// ---- IK pass

void ClimbController::CalculateIKPositions(AvatarIKGoal goal, const Vector3& goalTarget) const {
  if (Vec3::Equal(goalTarget, Vec3::Zero)) return;
  engine::Animator* a = animator();
  const engine::Transform* t = transform();
  Vector3 local = t->InverseTransformPoint(a->GetIKPosition(goal));
  // Just the depth comes from the target; sideways and height stay with the clip. A hand at local
  // (0.2, 1.5, 0.4) with target depth 0.3 goes to (0.2, 1.5, 0.3), so it still moves with the
  // shimmy.
  local.z = t->InverseTransformPoint(goalTarget).z;
  a->SetIKPosition(goal, t->TransformPoint(local));
}

void ClimbController::onAnimatorIK(int /*layerIndex*/) {
  engine::Animator* a = animator();
  if (!a) return;
  auto place = [&](AvatarIKGoal goal, float weight, const Vector3& goalTarget) {
    a->SetIKPositionWeight(goal, weight);
    if (weight > 0.f) CalculateIKPositions(goal, goalTarget);
  };
  // During a move the clip and target matching place the limbs, so IK lets go of all four.
  if (!onLedge) {
    for (AvatarIKGoal g : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand, AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot})
      a->SetIKPositionWeight(g, 0.f);
    return;
  }
  place(AvatarIKGoal::LeftHand, 1.f, leftHandPosition);
  place(AvatarIKGoal::RightHand, 1.f, rightHandPosition);
  // Feet are placed in a braced hang and freed when there is no wall. While a wall is found but
  // the hang is still free, this method leaves their weights as they are.
  if (wallFound && curClimbState == ClimbState::BHanging) {
    place(AvatarIKGoal::LeftFoot, 1.f, leftFootPosition);
    place(AvatarIKGoal::RightFoot, 1.f, rightFootPosition);
  } else if (!wallFound) {
    a->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 0.f);
    a->SetIKPositionWeight(AvatarIKGoal::RightFoot, 0.f);
  }
}

void ClimbController::Bind(engine::ClassBinder<ClimbController>& b) {
  // The hand markers must be filled before the first hang, since CheckValidMovement and IKSolver
  // use them without a test. The grab offsets default to zero, which puts the hand rays at the
  // body's own height.
  b.Field("debug", &ClimbController::debug)
      .Field("FreeHangOffset", &ClimbController::FreeHangOffset)
      .Field("BracedHangOffset", &ClimbController::BracedHangOffset)
      .Field("originHandIKBracedOffset", &ClimbController::originHandIKBracedOffset)
      .Field("originHandIKFreeOffset", &ClimbController::originHandIKFreeOffset)
      .Field("originFootIKOffset", &ClimbController::originFootIKOffset)
      .Field("IKHandRayLength", &ClimbController::IKHandRayLength)
      .Field("IKFootRayLength", &ClimbController::IKFootRayLength)
      .Field("LHand", &ClimbController::LHand)
      .Field("RHand", &ClimbController::RHand)
      .Field("LFoot", &ClimbController::LFoot)
      .Field("RFoot", &ClimbController::RFoot)
      .Field("LHandAnimVariableName", &ClimbController::LHandAnimVariableName)
      .Field("RHandAnimVariableName", &ClimbController::RHandAnimVariableName)
      .Field("LFootAnimVariableName", &ClimbController::LFootAnimVariableName)
      .Field("RFootAnimVariableName", &ClimbController::RFootAnimVariableName);
}

}  // namespace game::Climbing
