/*
 * Runs a puzzle in which a gear travels along path segments and rings are turned in pairs to let
 * it through. Keys or bound calls reach PerformTrackAction or the TryQueue methods; a pair turn is
 * checked against the current segment and run as one TurnTrack coroutine per ring, while a move
 * needs one ring aligned and runs MoveThroughWaypoints. trackIsRotating and isMoving keep the two
 * kinds of action from overlapping, and currentSegmentIndex picks the rules in force. Arriving at
 * the last segment starts the completion routine.
 */
#include "game/Puzzles/Mechanical/GearMover.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/tween/TransformTweens.h"
#include "game/Puzzles/Mechanical/GearPuzzleCompletion.h"

namespace game {

namespace {

// fmod keeps the sign of its input, so a negative remainder gets a full turn added: -90 becomes
// 270, and 450 becomes 90.
float Wrap360(float degrees) {
  float z = std::fmod(degrees, 360.f);
  return z < 0.f ? z + 360.f : z;
}

float RingAngle(const engine::Transform* ring) { return Wrap360(ring->localEulerAngles().z); }

const char* NameOf(TrackAction action) {
  switch (action) {
    case TrackAction::RotateL1L2CW: return "RotateL1L2CW";
    case TrackAction::RotateL1L2CCW: return "RotateL1L2CCW";
    case TrackAction::RotateL2L3CW: return "RotateL2L3CW";
    case TrackAction::RotateL2L3CCW: return "RotateL2L3CCW";
    case TrackAction::MoveNext: return "MoveNext";
    case TrackAction::MovePrevious: return "MovePrevious";
  }
  return "?";
}

std::string NameOf(const engine::Transform* t) { return t ? t->name() : std::string("null"); }

}  // namespace

void GearMover::Awake() {
  // Rings are entered as still; the map is keyed by the transform's address, and a ring missing
  // from it counts as not turning.
  for (const auto& ring : {L1, L2, L3})
    if (ring) trackIsRotating[ring.Get()] = false;
}

bool GearMover::AnyTrackRotating() const {
  for (const auto& [ring, turning] : trackIsRotating)
    if (turning) return true;
  return false;
}

// Keys 1 to 4 turn the pairs (spaced by a cooldown of one turn and 0.1 s), 5 and 6 move the gear.
void GearMover::Update() {
  if (inputCooldown || AnyTrackRotating()) return;
  static constexpr engine::KeyCode kPairKeys[] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                                  engine::KeyCode::Alpha3, engine::KeyCode::Alpha4};
  for (int i = 0; i < 4; ++i) {
    if (!engine::Input::GetKeyDown(kPairKeys[i])) continue;
    inputCooldown = true;
    // The loop index doubles as the action, so the first four TrackAction values must stay in the
    // order of kPairKeys.
    PerformTrackAction(static_cast<TrackAction>(i));
    // Scheduled by name, and even when the turn was refused. With a turn angle of 90 and a speed
    // of 180 the cooldown lasts 0.6 s.
    Invoke("ClearInputCooldown", kTurnAngle / trackRotationSpeed + 0.1f);
    return;
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Alpha5)) TryQueueNext();
  else if (engine::Input::GetKeyDown(engine::KeyCode::Alpha6)) TryQueuePrevious();
}

void GearMover::ClearInputCooldown() { inputCooldown = false; }

void GearMover::PerformTrackAction(TrackAction action) {
  switch (action) {
    // The two rings of a pair turn in opposite senses; in both CW actions L2 gets the negative
    // angle and its partner the positive one.
    case TrackAction::RotateL1L2CW: RotatePairIfAllowed(L1.Get(), kTurnAngle, L2.Get(), -kTurnAngle, action); break;
    case TrackAction::RotateL1L2CCW: RotatePairIfAllowed(L1.Get(), -kTurnAngle, L2.Get(), kTurnAngle, action); break;
    case TrackAction::RotateL2L3CW: RotatePairIfAllowed(L2.Get(), -kTurnAngle, L3.Get(), kTurnAngle, action); break;
    case TrackAction::RotateL2L3CCW: RotatePairIfAllowed(L2.Get(), kTurnAngle, L3.Get(), -kTurnAngle, action); break;
    case TrackAction::MoveNext: TryQueueNext(); break;
    case TrackAction::MovePrevious: TryQueuePrevious(); break;
  }
}

void GearMover::RotatePairIfAllowed(engine::Transform* trackA, float angleA, engine::Transform* trackB, float angleB,
                                    TrackAction action) {
  if (currentSegmentIndex < 0 || currentSegmentIndex >= static_cast<int>(pathSegments.size())) {
    engine::Log::Warning("GearMover: the gear stands on no segment ({0})", currentSegmentIndex);
    return;
  }
  const PathSegment& segment = pathSegments[currentSegmentIndex];
  // Both rings are asked before either moves, so a pair turns together or not at all. The answers
  // are kept apart so that below just the refused ring shakes.
  bool allowA = IsRotationAllowed(segment, trackA, angleA, action);
  bool allowB = IsRotationAllowed(segment, trackB, angleB, action);
  if (allowA && allowB) {
    RotateTrackSmooth(trackA, angleA);
    RotateTrackSmooth(trackB, angleB);
    return;
  }
  engine::Log::Warning("❌ Blocked: Either {0} or {1} cannot rotate with action {2}", NameOf(trackA), NameOf(trackB),
                       NameOf(action));
  if (!allowA) Shake(trackA, angleA);
  if (!allowB) Shake(trackB, angleB);
}

bool GearMover::IsRotationAllowed(const PathSegment& segment, engine::Transform* track, float angle,
                                  TrackAction action) {
  if (!track || isMoving) return false;
  if (auto it = trackIsRotating.find(track); it != trackIsRotating.end() && it->second) return false;
  // The first entry for this ring counts; a ring with no entry in the segment may not turn at all.
  const TrackRotationOption* option = nullptr;
  for (const auto& o : segment.allowedRotations)
    if (o.track.Get() == track) {
      option = &o;
      break;
    }
  if (!option) {
    engine::Log::Warning("No rotation option found for track " + track->name());
    return false;
  }
  float z = RingAngle(track);
  // The action must be equal, and the angle and ring position must each match within 1 degree. An
  // entry with currentZ -90 and blockedInput 90 stops a turn by 90 of a ring standing at 270.4, as
  // -90 wraps to 270.
  for (const auto& blocked : option->blockedCombinations) {
    // No wrap at 360: an entry at 359.5 does not match a ring at 0.2.
    if (action == blocked.blockedAction && std::fabs(blocked.blockedInput - angle) < 1.f &&
        std::fabs(Wrap360(blocked.currentZ) - z) < 1.f) {
      engine::Log::Warning("Blocked rotation on {0} at Z={1} by {2}° for action {3}", track->name(), z, angle,
                           NameOf(action));
      return false;
    }
  }
  return true;
}

void GearMover::Shake(engine::Transform* track, float angle) {
  if (!track) return;
  // The pose before the nudge is kept by the callback as the target of the way back; the ring is
  // held as a Ref because it may be gone by then.
  engine::Vector3 before = track->localEulerAngles();
  engine::Vector3 out = before;
  out.z += angle >= 0.f ? kShakeDegrees : -kShakeDegrees;
  engine::Ref<engine::Transform> ring(track);
  engine::TransformTweens::LocalRotate(track, out, kShakeSeconds)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([ring, before] {
        if (ring) engine::TransformTweens::LocalRotate(ring.Get(), before, kShakeSeconds).SetEase(engine::Ease::InQuad);
      });
}

void GearMover::RotateTrackSmooth(engine::Transform* track, float angle) {
  if (!track) return;
  if (auto it = trackIsRotating.find(track); it != trackIsRotating.end() && it->second) return;
  StartCoroutine(TurnTrack(engine::Ref<engine::Transform>(track), angle));
}

engine::Routine GearMover::TurnTrack(engine::Ref<engine::Transform> track, float angle) {
  const engine::Transform* key = track.Get();
  trackIsRotating[key] = true;
  engine::Quaternion start = track->localRotation();
  engine::Quaternion end = start * engine::Quat::AngleAxis(angle, engine::Vec3::Forward);
  float duration = std::fabs(angle) / trackRotationSpeed;
  float elapsed = 0.f;
  while (elapsed < duration) {
    // Time is added before the pose is set, so the last pass clamps to 1 and reaches the end
    // rotation: 1.02 s of a 1 s turn gives 1.
    elapsed += engine::Time::deltaTime();
    if (!track) co_return;
    track->SetLocalRotation(engine::Quat::Lerp(start, end, engine::Mathf::Clamp01(elapsed / duration)));
    co_await engine::NextFrame();
  }
  if (track) {
    // Snaps to a whole multiple of the turn angle, so small errors do not add up over many turns
    // and the 1 degree tests keep matching. For steps of 90, 89.7 becomes 90.
    engine::Vector3 e = track->localEulerAngles();
    float z = engine::Mathf::Round(Wrap360(e.z) / kTurnAngle) * kTurnAngle;
    track->SetLocalRotation(engine::Quat::Euler(e.x, e.y, z));
  }
  trackIsRotating[key] = false;
}

bool GearMover::IsTrackAligned(const engine::Transform* track, float target) const {
  if (!track) return false;
  float d = std::fabs(RingAngle(track) - Wrap360(target));
  // Takes the short way round: a ring at 359.5 against a target of 0.2 differs by 359.3, which
  // becomes 0.7 and counts as aligned.
  if (d > 180.f) d = 360.f - d;
  return d < 1.f;
}

void GearMover::MoveToNextSegment() { TryQueueNext(); }

void GearMover::MoveToPreviousSegment() { TryQueuePrevious(); }

void GearMover::TryQueueNext() {
  if (isMoving || AnyTrackRotating()) return;
  int next = currentSegmentIndex + 1;
  if (next >= static_cast<int>(pathSegments.size())) return;
  // The segment to be entered sets the condition, not the one the gear stands on.
  const PathSegment& segment = pathSegments[next];
  if (!IsTrackAligned(segment.requiredTrack.Get(), segment.requiredAngle)) {
    engine::Log::Info("Track " + NameOf(segment.requiredTrack.Get()) + " not aligned for NEXT.");
    return;
  }
  StartCoroutine(MoveThroughWaypoints(segment.waypoints, +1));
}

void GearMover::TryQueuePrevious() {
  if (isMoving || AnyTrackRotating()) return;
  if (currentSegmentIndex <= 0 || currentSegmentIndex >= static_cast<int>(pathSegments.size())) return;
  // Going back tests the segment being left, the same condition that applies to entering it from
  // below, so each border has one rule for both ways.
  const PathSegment& segment = pathSegments[currentSegmentIndex];
  if (!IsTrackAligned(segment.requiredTrack.Get(), segment.requiredAngle)) {
    engine::Log::Info("Track " + NameOf(segment.requiredTrack.Get()) + " not aligned for PREVIOUS.");
    return;
  }
  std::vector<engine::Ref<engine::Transform>> back(segment.waypoints.rbegin(), segment.waypoints.rend());
  StartCoroutine(MoveThroughWaypoints(std::move(back), -1));
}

engine::Routine GearMover::MoveThroughWaypoints(std::vector<engine::Ref<engine::Transform>> waypoints, int direction) {
  isMoving = true;
  for (const auto& waypoint : waypoints) {
    if (!waypoint) continue;
    // Each leg is awaited, so waypoints are visited in order; the index changes only after the
    // last one.
    co_await WaitFor(StartCoroutine(MoveAndRotateTo(waypoint, direction)));
  }
  isMoving = false;
  currentSegmentIndex += direction;
  // With 4 segments this holds on reaching index 3. A move back cannot end here, as it finishes at
  // index 2 or lower.
  if (currentSegmentIndex >= static_cast<int>(pathSegments.size()) - 1) {
    if (PuzzleCompletion) StartCoroutine(PuzzleCompletion->PuzzleCompletionOnTrigger());
    engine::Log::Info("Gear reached the end!");
  }
}

engine::Routine GearMover::MoveAndRotateTo(engine::Ref<engine::Transform> target, int direction) {
  float spin = direction <= 0 ? 1.f : -1.f;
  // Either object disappearing ends the leg, so the caller's wait does not hang.
  while (gear && target) {
    engine::Vector3 to = target->position();
    if (engine::Vec3::Distance(gear->position(), to) < kArrivedDistance) {
      gear->SetPosition(to);
      co_return;
    }
    float dt = engine::Time::deltaTime();
    gear->SetPosition(engine::Vec3::MoveTowards(gear->position(), to, moveSpeed * dt));
    gear->Rotate(engine::Vec3::Forward, rotationSpeed * dt * spin, engine::Space::Self);
    co_await engine::NextFrame();
  }
}

void GearMover::TrackRotationOption::BlockedRotation::Bind(engine::ClassBinder<BlockedRotation>& b) {
  b.Field("currentZ", &BlockedRotation::currentZ)
      .Field("blockedInput", &BlockedRotation::blockedInput)
      .Field("blockedAction", &BlockedRotation::blockedAction);
}

void GearMover::TrackRotationOption::Bind(engine::ClassBinder<TrackRotationOption>& b) {
  b.Field("track", &TrackRotationOption::track).Field("blockedCombinations", &TrackRotationOption::blockedCombinations);
}

void GearMover::PathSegment::Bind(engine::ClassBinder<PathSegment>& b) {
  b.Field("waypoints", &PathSegment::waypoints)
      .Field("requiredTrack", &PathSegment::requiredTrack)
      .Field("requiredAngle", &PathSegment::requiredAngle)
      .Field("allowedRotations", &PathSegment::allowedRotations);
}

// ClearInputCooldown is listed for Update, which schedules it by that name.
void GearMover::Bind(engine::ClassBinder<GearMover>& b) {
  using G = GearMover;
  b.Field("moveSpeed", &G::moveSpeed)
      .Field("rotationSpeed", &G::rotationSpeed)
      .Field("gear", &G::gear)
      .Field("trackRotationSpeed", &G::trackRotationSpeed)
      .Field("pathSegments", &G::pathSegments)
      .Field("L1", &G::L1)
      .Field("L2", &G::L2)
      .Field("L3", &G::L3)
      .Field("currentSegmentIndex", &G::currentSegmentIndex)
      .Field("isMoving", &G::isMoving)
      .Field("inputCooldown", &G::inputCooldown)
      .Field("PuzzleCompletion", &G::PuzzleCompletion)
      .Method("PerformTrackAction", &G::PerformTrackAction)
      .Method("MoveToNextSegment", &G::MoveToNextSegment)
      .Method("MoveToPreviousSegment", &G::MoveToPreviousSegment)
      .Method("ClearInputCooldown", &G::ClearInputCooldown);
}

}  // namespace game
