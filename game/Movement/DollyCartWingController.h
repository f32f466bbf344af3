#pragma once
// DollyCartWingController: the glider ride at the end of the second season, one per scene.
//
// Each frame it drives its cart along the dolly track by the cart's speed and finds the track
// waypoint nearest the cart; passing waypoints bank the wings (with a mirrored noise shake), move
// the ride camera's follow offset, shake the two stands one waypoint before they come off (1.2 s
// later) and, at the fall waypoint, drop the right-hand character; 2.25 s after that the level is
// complete and the third season unlocked. Obstacles call TakeDamage; at no health the ride fails
// (cart stopped, level-failed panel) until the panel's revive resumes it where it stopped.
//
// The static `failedWithGlider` tells the level-failed panel that a revive belongs to the ride.
// It is cleared when a ride sets up and when its controller goes, so a crash left by a restart
// or a trip home never turns a later level's revive into a glider revive. The completion applies
// the game's progress rule once per ride: a revive after the fall shows the panel again but
// neither advances nor saves a second time.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/CameraOffsetChange.h"
#include "game/Movement/WaypointWingRotation.h"

namespace game {

class DollyCartWingController : public engine::Script {
 public:
  static constexpr int TamselDied_ID = 219;  // the story text of the ride's end
  static constexpr float kHitDamage = 0.35f;
  static constexpr float kReviveSpeed = 4.f;

  engine::Ref<engine::Transform> FemaleInitialPos;
  engine::Ref<engine::Transform> MaleInitialPosition;
  static bool failedWithGlider;
  engine::Ref<engine::DollyCart> dolly;
  float health = 1.f;
  bool isFailed = false;
  engine::Ref<engine::GameObject> Female;
  engine::Ref<engine::GameObject> Male;
  engine::Ref<engine::DollyCart> dollyCart;
  engine::Ref<engine::DollyPath> dollyTrack;
  engine::Ref<engine::Transform> leftWing;
  engine::Ref<engine::Transform> rightWing;
  std::vector<WaypointWingRotation> waypointRotations;
  float rotationSpeed = 5.f;
  bool enableShake = true;
  float shakeIntensity = 1.f;
  float shakeFrequency = 5.f;
  int detachWaypointIndex = 0;
  bool hasDetached = false;
  bool hasShakenBeforeDetach = false;
  engine::Ref<engine::GameObject> leftStand;
  engine::Ref<engine::GameObject> rightStand;
  engine::Ref<engine::Rigidbody> leftStandRb;
  engine::Ref<engine::Rigidbody> rightStandRb;
  engine::Ref<engine::Animator> leftCharacterAnimator;
  engine::Ref<engine::Animator> rightCharacterAnimator;
  std::string hangBoolName = "canHang";
  engine::Ref<engine::Transform> leftHangTarget;
  engine::Ref<engine::Transform> rightHangTarget;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  std::vector<CameraOffsetChange> cameraOffsets;
  float cameraLerpSpeed = 2.f;
  bool shouldChangeCameraAngle = true;
  int fallWaypointIndex = 10;
  std::string fallBoolName = "canFall";
  engine::Ref<engine::Rigidbody> rightCharacterRb;
  engine::Vector3 fallDirection{0.f, -1.f, 0.5f};
  float fallForce = 8.f;
  float shakeTime = 0.f;
  engine::Quaternion targetRotation{1.f, 0.f, 0.f, 0.f};
  int lastWaypoint = -1;
  engine::Coroutine leftShakeRoutine;
  engine::Coroutine rightShakeRoutine;
  engine::Vector3 currentOffset{0.f, 0.f, 0.f};
  bool hasFallen = false;
  engine::Ref<engine::FollowOffsetBody> followOffsetBody;
  engine::Vector3 leftStandInitialPos{0.f, 0.f, 0.f};
  engine::Vector3 rightStandInitialPos{0.f, 0.f, 0.f};
  engine::Quaternion leftStandInitialRot{1.f, 0.f, 0.f, 0.f};
  engine::Quaternion rightStandInitialRot{1.f, 0.f, 0.f, 0.f};

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Travel();
  void TakeDamage(float amount);
  void FailGlider();
  void Revive();
  // The track waypoint nearest the cart in straight distance; the first of equals; -1 with none.
  int GetClosestWaypointIndex() const;
  void TriggerStandShake();
  void DetachStandsAndHangCharacters();
  void StopShakeAndReset(engine::GameObject* stand, engine::Coroutine& routine);
  static void DetachRigidbody(engine::Rigidbody* body);
  void ResetStandPhysics();

  engine::Routine DelayedDetachRoutine(float delay);
  engine::Routine RotateShakeRoutine(engine::Ref<engine::GameObject> stand);
  engine::Routine HandleRightCharacterFall();
  engine::Routine DelaySwitchToCompleteUI(float delay);
  engine::Routine ReviveRoutine();

  static void Bind(engine::ClassBinder<DollyCartWingController>& b);

 private:
  void TurnWings(float dt);
  void FollowCameraOffset(int index, float dt);
  void ShowHealth() const;
  void ReseatRiders();
  void CompleteRide();

  engine::Coroutine detachRoutine_;
  bool completed_ = false;  // the progress was applied for this ride
};

}  // namespace game
