/*
 * Runs the glider ride from a per-frame Update that finds the waypoint nearest the cart and
 * compares it with the configured indices. One-shot flags (`hasShakenBeforeDetach`, `hasDetached`,
 * `hasFallen`) keep an event from repeating while the cart lingers at a waypoint, and coroutines
 * carry the timed parts: shake, detach, fall, completion and revive. Start records the stands'
 * poses before they can come off, and the revive depends on those poses. Damage leads to
 * FailGlider, whose effects ReviveRoutine undoes in a fixed order.
 */
#include "game/Movement/DollyCartWingController.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Movement/RideScene.h"

namespace game {

bool DollyCartWingController::failedWithGlider = false;

namespace {

constexpr float kDetachDelay = 1.2f;
constexpr float kStandShakeStep = 0.05f;
constexpr float kFallRelease = 0.25f;
constexpr float kFallToComplete = 2.f;
constexpr int kThirdSeason = 2;  // seasons counted from 0

void SetBoolOn(engine::Animator* animator, const std::string& name, bool on) {
  if (animator) animator->SetBool(name, on);
}

// A kinematic body follows its transform and takes no forces, so a stand stays with its parent
// until DetachRigidbody hands it to physics.
void MakeKinematic(engine::Rigidbody* body) {
  if (!body) return;
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
}

}  // namespace

void DollyCartWingController::Start() {
  failedWithGlider = false;
  // Local poses are kept because ReseatRiders writes them back relative to the seat, wherever the
  // cart is by then.
  if (leftStand) {
    leftStandInitialPos = leftStand->transform()->localPosition();
    leftStandInitialRot = leftStand->transform()->localRotation();
  }
  if (rightStand) {
    rightStandInitialPos = rightStand->transform()->localPosition();
    rightStandInitialRot = rightStand->transform()->localRotation();
  }
  ResetStandPhysics();
  SetBoolOn(leftCharacterAnimator.Get(), hangBoolName, false);
  SetBoolOn(rightCharacterAnimator.Get(), hangBoolName, false);
  if (virtualCamera && dollyCart) {
    virtualCamera->SetFollow(dollyCart->transform());
    followOffsetBody = virtualCamera->GetComponent<engine::FollowOffsetBody>();
    if (followOffsetBody) {
      followOffsetBody->SetDamping({1.5f, 1.5f, 1.5f});
      currentOffset = followOffsetBody->followOffset();
    }
  }
  // Stays off until Travel or ReviveRoutine enables it.
  if (dolly) dolly->SetEnabled(false);
}

void DollyCartWingController::OnDestroy() { failedWithGlider = false; }

void DollyCartWingController::Update() {
  if (!dollyCart || !dollyTrack) return;
  const float dt = engine::Time::deltaTime();
  // With speed 4 and a 0.02 s frame the cart moves on by 0.08. FailGlider sets the speed to 0,
  // which holds it in place.
  dollyCart->SetPosition(dollyCart->position() + dollyCart->speed() * dt);

  const int index = GetClosestWaypointIndex();
  if (index < 0) return;
  // The target changes only when the nearest waypoint does. The first matching entry wins, and a
  // waypoint without an entry keeps the previous target, so the wings hold their bank.
  if (index != lastWaypoint) {
    for (const WaypointWingRotation& r : waypointRotations) {
      if (r.waypointIndex != index) continue;
      targetRotation = engine::Quat::Euler(r.rotationEuler);
      break;
    }
    lastWaypoint = index;
  }
  TurnWings(dt);
  // With `detachWaypointIndex` at 5, the shake starts once waypoint 4 is nearest. The index here
  // is at least 0, so the default of 0 never matches. The handle is kept so that a revive can
  // cancel a detach still waiting.
  if (!hasShakenBeforeDetach && detachWaypointIndex == index + 1) {
    hasShakenBeforeDetach = true;
    TriggerStandShake();
    detachRoutine_ = StartCoroutine(DelayedDetachRoutine(kDetachDelay));
  }
  FollowCameraOffset(index, dt);
  if (!hasFallen && index == fallWaypointIndex) {
    hasFallen = true;
    StartCoroutine(HandleRightCharacterFall());
  }
}

int DollyCartWingController::GetClosestWaypointIndex() const {
  if (!dollyTrack || !dollyCart) return -1;
  // The distance is measured in world space, not along the track, so where a track passes close to
  // itself a waypoint of the other stretch can be the nearest.
  const engine::Vector3 cart = dollyCart->transform()->position();
  int closest = -1;
  float best = std::numeric_limits<float>::max();
  const int count = static_cast<int>(dollyTrack->waypoints().size());
  for (int i = 0; i < count; ++i) {
    const float d = engine::Vec3::Distance(dollyTrack->WaypointWorldPosition(i), cart);
    // The strict comparison keeps the lower index on a tie, so the result does not flicker between
    // two equally near waypoints.
    if (d < best) {
      best = d;
      closest = i;
    }
  }
  return closest;
}

void DollyCartWingController::TurnWings(float dt) {
  if (!leftWing || !rightWing) return;
  // Eases by a share of the remaining turn: at the default speed 5 and a 0.02 s frame, one tenth
  // of it. The clamp keeps a long frame from turning past the target. Both wings start from the
  // left wing's rotation, so they share one bank.
  const engine::Quaternion base =
      engine::Quat::Slerp(leftWing->localRotation(), targetRotation, engine::Mathf::Clamp01(dt * rotationSpeed));
  if (!enableShake) {
    leftWing->SetLocalRotation(base);
    rightWing->SetLocalRotation(base);
    return;
  }
  shakeTime += dt * shakeFrequency;
  // Recentres the noise around zero: a sample of 0.75 gives 2 * 0.25, half of `shakeIntensity`, in
  // degrees. The two axes read different lines of the noise field, so pitch and yaw do not move in
  // step.
  const float sx = shakeIntensity * (2.f * (engine::Mathf::PerlinNoise(shakeTime, 0.f) - 0.5f));
  const float sy = shakeIntensity * (2.f * (engine::Mathf::PerlinNoise(0.f, shakeTime) - 0.5f));
  leftWing->SetLocalRotation(base * engine::Quat::Euler(sx, sy, 0.f));
  // The negated angles make the right wing shake opposite to the left one.
  rightWing->SetLocalRotation(base * engine::Quat::Euler(-sx, -sy, 0.f));
}

void DollyCartWingController::FollowCameraOffset(int index, float dt) {
  if (!shouldChangeCameraAngle || !followOffsetBody) return;
  const engine::Vector3 now = followOffsetBody->followOffset();
  for (const CameraOffsetChange& c : cameraOffsets) {
    // An offset already reached is skipped, so the camera body is not written again without need.
    // The easing runs only while its waypoint is nearest; at a waypoint without an entry the
    // offset stays where it got to.
    if (c.waypointIndex != index || engine::Vec3::Equal(c.offset, now)) continue;
    currentOffset = engine::Vec3::Lerp(now, c.offset, engine::Mathf::Clamp01(dt * cameraLerpSpeed));
    followOffsetBody->SetFollowOffset(currentOffset);
    return;
  }
}

// Starts from the beginning of the path, unlike a revive, which enables the cart without rewinding
// it.
void DollyCartWingController::Travel() {
  if (!dolly) return;
  dolly->SetPosition(0.f);
  dolly->SetEnabled(true);
}

void DollyCartWingController::TakeDamage(float amount) {
  if (isFailed) return;
  // Three hits of `kHitDamage` end the ride: 1 goes to 0.65, then 0.30, then is clamped to 0. The
  // bar is redrawn before the failure, so it shows empty when the ride fails.
  health = engine::Mathf::Clamp01(health - amount);
  ShowHealth();
  if (health <= 0.f) FailGlider();
}

void DollyCartWingController::ShowHealth() const {
  GameplayTunnelPanel* panel = RideScene::TunnelPanel();
  engine::GameObject* slider = panel ? panel->GliderHealthSlider.Get() : nullptr;
  if (auto* image = slider ? slider->GetComponent<engine::Image>() : nullptr) image->SetFillAmount(health);
}

// Can also be called directly through its binding, so it has its own guard against failing twice.
// `failedWithGlider` is set before the fail panel is switched on, so the panel can already read
// it.
void DollyCartWingController::FailGlider() {
  if (isFailed) return;
  isFailed = true;
  failedWithGlider = true;
  if (dolly) dolly->gameObject()->SetActive(false);
  if (GameplayUIStateManager* screen = RideScene::Screen()) screen->SwitchLevelFailUI();
  if (dollyCart) dollyCart->SetSpeed(0.f);
}

void DollyCartWingController::Revive() { StartCoroutine(ReviveRoutine()); }

// Each stand has its own routine and handle, so one can be missing or stopped without the other.
void DollyCartWingController::TriggerStandShake() {
  if (leftStand) leftShakeRoutine = StartCoroutine(RotateShakeRoutine(leftStand));
  if (rightStand) rightShakeRoutine = StartCoroutine(RotateShakeRoutine(rightStand));
}

// Flips between a one-degree tilt and no rotation every 0.05 s, about 24 flips in the 1.2 s before
// the detach. The stand is tested again after each wait, and `hasDetached` ends the loop by
// itself.
engine::Routine DollyCartWingController::RotateShakeRoutine(engine::Ref<engine::GameObject> stand) {
  bool tilted = false;
  while (stand && !hasDetached) {
    tilted = !tilted;
    stand->transform()->SetLocalRotation(tilted ? engine::Quat::Euler(1.f, 1.f, 1.f) : engine::Quat::Identity);
    co_await engine::WaitForSeconds(kStandShakeStep);
  }
}

engine::Routine DollyCartWingController::DelayedDetachRoutine(float delay) {
  co_await engine::WaitForSeconds(delay);
  DetachStandsAndHangCharacters();
}

// Clears the caller's handle as well. A null stand means stop only, which ReviveRoutine uses
// because ReseatRiders sets the rotation itself.
void DollyCartWingController::StopShakeAndReset(engine::GameObject* stand, engine::Coroutine& routine) {
  if (routine) StopCoroutine(routine);
  routine = {};
  if (stand) stand->transform()->SetLocalRotation(engine::Quat::Identity);
}

// Zeroes both velocities, so the body starts from rest and only gravity and the impulse its caller
// adds afterwards move it.
void DollyCartWingController::DetachRigidbody(engine::Rigidbody* body) {
  if (!body) return;
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
  body->SetVelocity({0.f, 0.f, 0.f});
  body->SetAngularVelocity({0.f, 0.f, 0.f});
  body->SetDrag(0.f);
  body->SetAngularDrag(0.05f);
}

void DollyCartWingController::DetachStandsAndHangCharacters() {
  if (hasDetached) return;
  // Set first, so a second call, by the timer or through the binding, returns at once.
  hasDetached = true;
  StopShakeAndReset(leftStand.Get(), leftShakeRoutine);
  StopShakeAndReset(rightStand.Get(), rightShakeRoutine);
  // Released from the parent with the world pose kept, and before physics takes over, so the
  // moving cart no longer carries the stands along.
  for (engine::GameObject* stand : {leftStand.Get(), rightStand.Get()})
    if (stand) stand->transform()->SetParent(nullptr, true);
  for (engine::Rigidbody* body : {leftStandRb.Get(), rightStandRb.Get()}) {
    if (!body) continue;
    DetachRigidbody(body);
    // An impulse changes speed by force over mass, so a stand of mass 2 leaves at 5 units per
    // second downwards, clear of the riders.
    body->AddForce(engine::Vec3::Down * 10.f, engine::ForceMode::Impulse);
  }
  const std::pair<engine::Animator*, engine::Transform*> riders[] = {
      {leftCharacterAnimator.Get(), leftHangTarget.Get()}, {rightCharacterAnimator.Get(), rightHangTarget.Get()}};
  for (const auto& [animator, target] : riders) {
    if (!animator) continue;
    animator->SetBool(hangBoolName, true);
    engine::Transform* t = animator->transform();
    // The world pose is dropped and the local one zeroed, so the rider sits exactly on the hang
    // target.
    t->SetParent(target, false);
    t->SetLocalPosition({0.f, 0.f, 0.f});
    t->SetLocalRotation(engine::Quat::Identity);
  }
}

void DollyCartWingController::ResetStandPhysics() {
  MakeKinematic(leftStandRb.Get());
  MakeKinematic(rightStandRb.Get());
}

engine::Routine DollyCartWingController::HandleRightCharacterFall() {
  // Both are required: without them the routine ends here and does not go on to the completion.
  if (!rightCharacterAnimator || !rightCharacterRb) co_return;
  rightCharacterAnimator->SetBool(fallBoolName, true);
  co_await engine::WaitForSeconds(kFallRelease);
  // Read again after the wait, as the body may have gone meanwhile; the completion below follows
  // either way.
  if (engine::Rigidbody* body = rightCharacterRb.Get()) {
    body->transform()->SetParent(nullptr, true);
    DetachRigidbody(body);
    // Normalising leaves the strength to `fallForce` alone: the default direction (0, -1, 0.5)
    // becomes about (0, -0.89, 0.45), and times 8 an impulse of about (0, -7.16, 3.58). It has to
    // follow DetachRigidbody, which clears the velocity.
    body->AddForce(engine::Vec3::Normalize(fallDirection) * fallForce, engine::ForceMode::Impulse);
  }
  co_await DelaySwitchToCompleteUI(kFallToComplete);
}

engine::Routine DollyCartWingController::DelaySwitchToCompleteUI(float delay) {
  co_await engine::WaitForSeconds(delay);
  GameplayUIStateManager* screen = RideScene::Screen();
  if (screen) {
    screen->SwitchLevelCompletionUI();
    if (engine::Text* text = screen->LevelCompleteTxt.Get()) {
      // A text with a LocalizedText component is given the word id; otherwise the translated
      // string is written straight in.
      if (auto* localized = text->GetComponent<engine::LocalizedText>()) localized->SetWordId(TamselDied_ID);
      else text->SetText(engine::Localization::GetText(TamselDied_ID));
    }
  }
  // Outside the screen check, so progress is applied even when there is no UI to show it.
  CompleteRide();
}

void DollyCartWingController::CompleteRide() {
  if (completed_) return;
  // Checked before `completed_` is set, so a call without a record does not use up the one
  // completion and a later call can still apply it.
  JsonHandler* record = JsonHandler::instance.Get();
  if (!record) {
    engine::Log::Error("[DollyCartWingController] no saved record");
    return;
  }
  completed_ = true;
  LevelHandler::AdvanceProgress(false);
  // Finishing the ride unlocks at least the third season; a further unlock is never taken back.
  if (record->_gameData.unlockSeason < kThirdSeason) record->_gameData.unlockSeason = kThirdSeason;
  record->SaveJsonData();
}

void DollyCartWingController::ReseatRiders() {
  // The seat is the first child of `dolly`; without it nobody is moved.
  engine::Transform* seat = dolly && dolly->transform()->childCount() > 0 ? dolly->transform()->GetChild(0) : nullptr;
  if (!seat) return;
  const std::pair<engine::GameObject*, engine::Transform*> riders[] = {{Female.Get(), FemaleInitialPos.Get()},
                                                                      {Male.Get(), MaleInitialPosition.Get()}};
  for (const auto& [rider, pose] : riders) {
    if (!rider) continue;
    // Riders take a world pose from their marker after being parented; a rider without a marker
    // keeps its present place in the world.
    rider->transform()->SetParent(seat, true);
    if (pose) rider->transform()->SetPositionAndRotation(pose->position(), pose->rotation());
  }
  const std::tuple<engine::GameObject*, engine::Vector3, engine::Quaternion> stands[] = {
      {leftStand.Get(), leftStandInitialPos, leftStandInitialRot},
      {rightStand.Get(), rightStandInitialPos, rightStandInitialRot}};
  ResetStandPhysics();  // first, so a stand still falling is not carried on by its body
  for (const auto& [stand, position, rotation] : stands) {
    if (!stand) continue;
    stand->transform()->SetParent(seat, false);
    stand->transform()->SetLocalPosition(position);
    stand->transform()->SetLocalRotation(rotation);
  }
}

engine::Routine DollyCartWingController::ReviveRoutine() {
  RideScene::FadeOut(0.5f);
  // Nothing is reset until this wait is over, so the fade has been under way for a second by then.
  co_await engine::WaitForSeconds(1.f);
  if (dolly) {
    // Undoes FailGlider's deactivation. The position is not touched, so the ride goes on from
    // where it stopped.
    dolly->gameObject()->SetActive(true);
    dolly->SetEnabled(true);
  }
  // Held at 0 while riders and stands are put back; the last line of the routine starts the cart
  // at `kReviveSpeed`, whatever its speed was before.
  if (dollyCart) dollyCart->SetSpeed(0.f);
  for (engine::Animator* animator : {leftCharacterAnimator.Get(), rightCharacterAnimator.Get()}) {
    if (!animator) continue;
    animator->Rebind();
    // Evaluates the rebound animator with no time passing, so the default pose applies now and not
    // on its next regular update.
    animator->Update(0.f);
    animator->SetBool(hangBoolName, false);
    animator->SetBool(fallBoolName, false);
  }
  // A detach still pending from before the crash would take the re-seated stands off at once.
  if (detachRoutine_) StopCoroutine(detachRoutine_);
  detachRoutine_ = {};
  StopShakeAndReset(nullptr, leftShakeRoutine);
  StopShakeAndReset(nullptr, rightShakeRoutine);
  ReseatRiders();
  // Cleared only after the shake routines are stopped, since their loops run for as long as this
  // is false. With the one-shot flags down, the shake, detach and fall can play again if the cart
  // still reaches their waypoints.
  hasDetached = false;
  hasShakenBeforeDetach = false;
  isFailed = false;
  hasFallen = false;
  failedWithGlider = false;
  health = 1.f;
  ShowHealth();
  co_await engine::WaitForSeconds(0.25f);
  RideScene::FadeOut(0.3f);
  if (FiniteStateHandler* hub = RideScene::Hub()) hub->EnableTunnelUI();
  RideScene::ShowRideHud();
  if (dollyCart) dollyCart->SetSpeed(kReviveSpeed);
}

void DollyCartWingController::Bind(engine::ClassBinder<DollyCartWingController>& b) {
  using C = DollyCartWingController;
  // Run state such as `health`, `isFailed` and `hasDetached` is bound beside the settings, while
  // `hasFallen`, `lastWaypoint` and the stored stand poses are not.
  b.Field("FemaleInitialPos", &C::FemaleInitialPos)
      .Field("MaleInitialPosition", &C::MaleInitialPosition)
      .Field("dolly", &C::dolly)
      .Field("health", &C::health)
      .Field("isFailed", &C::isFailed)
      .Field("Female", &C::Female)
      .Field("Male", &C::Male)
      .Field("dollyCart", &C::dollyCart)
      .Field("dollyTrack", &C::dollyTrack)
      .Field("leftWing", &C::leftWing)
      .Field("rightWing", &C::rightWing)
      .Field("waypointRotations", &C::waypointRotations)
      .Field("rotationSpeed", &C::rotationSpeed)
      .Field("enableShake", &C::enableShake)
      .Field("shakeIntensity", &C::shakeIntensity)
      .Field("shakeFrequency", &C::shakeFrequency)
      .Field("detachWaypointIndex", &C::detachWaypointIndex)
      .Field("hasDetached", &C::hasDetached)
      .Field("hasShakenBeforeDetach", &C::hasShakenBeforeDetach)
      .Field("leftStand", &C::leftStand)
      .Field("rightStand", &C::rightStand)
      .Field("leftStandRb", &C::leftStandRb)
      .Field("rightStandRb", &C::rightStandRb)
      .Field("leftCharacterAnimator", &C::leftCharacterAnimator)
      .Field("rightCharacterAnimator", &C::rightCharacterAnimator)
      .Field("hangBoolName", &C::hangBoolName)
      .Field("leftHangTarget", &C::leftHangTarget)
      .Field("rightHangTarget", &C::rightHangTarget)
      .Field("virtualCamera", &C::virtualCamera)
      .Field("cameraOffsets", &C::cameraOffsets)
      .Field("cameraLerpSpeed", &C::cameraLerpSpeed)
      .Field("shouldChangeCameraAngle", &C::shouldChangeCameraAngle)
      .Field("fallWaypointIndex", &C::fallWaypointIndex)
      .Field("fallBoolName", &C::fallBoolName)
      .Field("rightCharacterRb", &C::rightCharacterRb)
      .Field("fallDirection", &C::fallDirection)
      .Field("fallForce", &C::fallForce)
      .Method("Travel", &C::Travel)
      .Method("TakeDamage", &C::TakeDamage)
      .Method("FailGlider", &C::FailGlider)
      .Method("Revive", &C::Revive)
      .Method("TriggerStandShake", &C::TriggerStandShake)
      .Method("DetachStandsAndHangCharacters", &C::DetachStandsAndHangCharacters)
      .Method("ResetStandPhysics", &C::ResetStandPhysics)
      .Method("DelayedDetachRoutine", &C::DelayedDetachRoutine)
      .Method("HandleRightCharacterFall", &C::HandleRightCharacterFall)
      .Method("DelaySwitchToCompleteUI", &C::DelaySwitchToCompleteUI)
      .Method("ReviveRoutine", &C::ReviveRoutine);
}

}  // namespace game
