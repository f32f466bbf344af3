#pragma once
// GearMover: a gear travelling along a path over three concentric rings L1, L2, L3. Handles turn
// neighbouring rings in pairs by 90 degrees in opposite senses, or move the gear one segment on or
// back; the gear may enter a segment only while that segment's ring stands at its angle, and turns
// can be refused at given ring angles while the gear stands on a given segment. Reaching the last
// segment starts the completion shot.
//
// Guarantees: a refused pair turns neither ring and shakes only the refused ones; every finished
// ring turn snaps the ring onto a multiple of 90 (halves to even); moves wait while anything turns
// or travels. A ring's angle is its local Z Euler angle.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Mechanical/TrackAction.h"

namespace game {

class GearPuzzleCompletion;

class GearMover : public engine::Script {
 public:
  struct TrackRotationOption {
    struct BlockedRotation {
      float currentZ = 0.f;
      float blockedInput = 0.f;
      TrackAction blockedAction = TrackAction::RotateL1L2CW;
      static void Bind(engine::ClassBinder<BlockedRotation>& b);
    };
    engine::Ref<engine::Transform> track;
    std::vector<BlockedRotation> blockedCombinations;
    static void Bind(engine::ClassBinder<TrackRotationOption>& b);
  };
  struct PathSegment {
    std::vector<engine::Ref<engine::Transform>> waypoints;
    engine::Ref<engine::Transform> requiredTrack;
    float requiredAngle = 0.f;
    std::vector<TrackRotationOption> allowedRotations;
    static void Bind(engine::ClassBinder<PathSegment>& b);
  };

  static constexpr float kTurnAngle = 90.f;
  static constexpr float kShakeDegrees = 10.f;
  static constexpr float kShakeSeconds = 0.1f;
  static constexpr float kArrivedDistance = 0.01f;

  float moveSpeed = 2.f;
  float rotationSpeed = 360.f;
  engine::Ref<engine::Transform> gear;
  float trackRotationSpeed = 180.f;
  std::vector<PathSegment> pathSegments;
  engine::Ref<engine::Transform> L1, L2, L3;
  int currentSegmentIndex = 0;
  bool isMoving = false;
  bool inputCooldown = false;
  std::map<const engine::Transform*, bool> trackIsRotating;
  engine::Ref<GearPuzzleCompletion> PuzzleCompletion;

  void Awake() override;
  void Update() override;

  void PerformTrackAction(TrackAction action);
  void RotatePairIfAllowed(engine::Transform* trackA, float angleA, engine::Transform* trackB, float angleB,
                           TrackAction action);
  bool IsRotationAllowed(const PathSegment& segment, engine::Transform* track, float angle, TrackAction action);
  void RotateTrackSmooth(engine::Transform* track, float angle);
  void MoveToNextSegment();
  void MoveToPreviousSegment();
  bool IsTrackAligned(const engine::Transform* track, float target) const;
  bool AnyTrackRotating() const;
  void ClearInputCooldown();

  static void Bind(engine::ClassBinder<GearMover>& b);

 private:
  void TryQueueNext();
  void TryQueuePrevious();
  engine::Routine TurnTrack(engine::Ref<engine::Transform> track, float angle);
  engine::Routine MoveThroughWaypoints(std::vector<engine::Ref<engine::Transform>> waypoints, int direction);
  engine::Routine MoveAndRotateTo(engine::Ref<engine::Transform> target, int direction);
  void Shake(engine::Transform* track, float angle);
};

}  // namespace game
