/*
 * Drives the object from FixedUpdate: a joystick axis read through the long interaction goes to
 * the movement or rotation handler, and then out to the followers as an event. The handlers also
 * keep smoothedVerticalInput, which the character's animator receives at the end of the step. Step
 * turns leave this path: RotateSmoothly runs across frames and, while isRotating is set, controls
 * the animator and the crane sound itself. PerformAction opens the interaction, and nothing moves
 * until that has set IsPushingObjectEnabled.
 */
#include "game/Movement/PushingObject.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/PullyRotatorController.h"

namespace game {

namespace {

constexpr const char* kCraneSound = "crane_rotate";
// Taken off once per physics step and not scaled by time: a smoothed input of 1 drops to 0.2, then
// to 0.
constexpr float kSettleRate = 0.8f;  // how fast the smoothed input falls back without input

}  // namespace

// The pointer leads into the caller's vector, so writing through it changes that vector. Callers
// must test for null, which means there is nothing to clamp.
float* PushingObject::ClampedCoordinate(engine::Vector3& v, Axis axis) {
  switch (axis) {
    case Axis::X: return &v.x;
    case Axis::Y: return &v.y;
    case Axis::Z: return &v.z;
    default: return nullptr;
  }
}

// Each frame interpolates from the fixed start, so no error builds up. With a duration of 1 s and
// frames of 0.25 s the fractions are 0, 0.25, 0.5 and 0.75, and the last line then sets the end. A
// duration of 0 skips the loop, and with it the division. The object is tested again after each
// wait because it may be destroyed between frames.
engine::Routine PushingObject::TurnStep(engine::Ref<engine::Transform> object, engine::Quaternion end, float duration) {
  if (!object) co_return;
  engine::Quaternion start = object->rotation();
  for (float elapsed = 0.f; elapsed < duration; elapsed += engine::Time::deltaTime()) {
    if (!object) co_return;
    object->SetRotation(engine::Quat::Slerp(start, end, elapsed / duration));
    co_await engine::NextFrame();
  }
  if (object) object->SetRotation(end);
}

LongInteraction::Setup PushingObject::Grip() const {
  LongInteraction::Setup grip = LongInteraction::GripOf(*this);
  grip.indicator = IndicatorObject;
  grip.holdState = AnimationCraneStartPushAndPull;
  return grip;
}

void PushingObject::PerformAction(engine::GameObject* player) {
  StartCoroutine(EnablePushingObject(engine::Ref<engine::GameObject>(player)));
}

// Open can finish without the interaction running, so the flag decides whether OnCustomAction is
// raised.
engine::Routine PushingObject::EnablePushingObject(engine::Ref<engine::GameObject> player) {
  co_await interaction.Open(player, Grip(), LongInteraction::ExitTo(this, &PushingObject::DisablePushingObject));
  if (IsPushingObjectEnabled) OnCustomAction.Invoke();
}

engine::Routine PushingObject::DisablePushingObject(engine::GameObject* player) { return interaction.Release(player); }

float PushingObject::GetSelectedJoystickInput() const { return interaction.Axis(PlayerJoystick); }

// The object is handled before its event is raised, so followers react after it has moved. The
// event goes out on every step of a running interaction, even with zero input or with the object
// held at a limit.
void PushingObject::FixedUpdate() {
  if (!IsPushingObjectEnabled || IsPushingControlEnabled) return;
  float h = GetSelectedJoystickInput();
  switch (selectInputAction) {
    case InputAction::Rotation:
      HandleRotation(h);
      OnObjectRotated.Raise(h);
      break;
    case InputAction::Movement:
      HandleMovement(h);
      OnObjectMoved.Raise(Utilities::GetRotationVector(rotationDirection) * objectMovementSpeed * h *
                          engine::Time::fixedDeltaTime());
      break;
    case InputAction::None: break;
  }
  // During a step turn the animator and the sound belong to RotateSmoothly; updating them here
  // would overwrite its values.
  if (!isRotating) UpdateAnimatorAndAudio(h);

  if (!pullyRotatorController) return;
  PullyRotatorController* pully = pullyRotatorController.Get();
  // isActionPerform is set at the end of a step, so the first step with a linked pulley can only
  // arm it. A later deflection above 0.01 ends a running pulley and disarms the link until the
  // next step.
  if (isActionPerform && pully->isPullyControllerEnabled && std::fabs(h) > kPullyBreakInput) {
    isActionPerform = false;
    auto hub = FiniteStateHandler::instance;
    engine::GameObject* player2 = hub && hub->playerStateManager ? hub->playerStateManager->player2.Get() : nullptr;
    StartCoroutine(pully->PullyControllerDisable(player2));
    return;
  }
  isActionPerform = true;
}

void PushingObject::HandleMovement(float h) {
  if (h == 0.f) {
    smoothedVerticalInput = engine::Mathf::MoveTowards(smoothedVerticalInput, 0.f, kSettleRate);
    return;
  }
  if (!pushableObject) return;
  engine::Transform* body = pushableObject.Get();
  // With a speed of 20 and a step of 0.02 s, an input of 0.3 still moves the object 0.4, while
  // OnObjectMoved reports 0.12.
  float sign = h > 0.f ? 1.f : -1.f;  // full speed at any deflection
  body->Translate(Utilities::GetRotationVector(rotationDirection) * objectMovementSpeed * sign *
                  engine::Time::fixedDeltaTime());
  engine::Vector3 local = body->localPosition();
  float* coordinate = ClampedCoordinate(local, clamDirection);
  float compared = 0.f;
  // Clamping comes after the translation: from 9.8, a move of 0.4 along the clamped axis gives
  // 10.2, which a maximum of 10 brings back to 10. Standing at a limit then zeroes the smoothed
  // input, so the animator shows no effort.
  if (coordinate) {
    *coordinate = engine::Mathf::Clamp(*coordinate, clampMin, clampMax);
    compared = *coordinate;
  }
  body->SetLocalPosition(local);
  if (engine::Mathf::Approximately(compared, clampMin) || engine::Mathf::Approximately(compared, clampMax))
    smoothedVerticalInput = 0.f;
  else
    smoothedVerticalInput = engine::Mathf::MoveTowards(smoothedVerticalInput, h, objectMovementSpeed * 0.5f);
}

void PushingObject::HandleRotation(float h) {
  if (rotationSettings.RotationWithAngle) {
    // The exact comparison is what makes partial deflection start nothing; isRotating keeps a held
    // stick from starting overlapping turns.
    if ((h == 1.f || h == -1.f) && !isRotating) StartCoroutine(RotateSmoothly(h));
    return;
  }
  if (h == 0.f) {
    smoothedVerticalInput = engine::Mathf::MoveTowards(smoothedVerticalInput, 0.f, kSettleRate);
    return;
  }
  float amount = objectRotationSpeed * h * engine::Time::fixedDeltaTime();
  const TransformRotationSettings& s = rotationSettings;
  // A refused step changes neither the object, the running angle nor the smoothed input.
  if (s.IsRotationLimited &&
      Utilities::IsRotationExceedingLimitWithInput(s.CurrentRotation, amount, s.MinRotationAngle, s.MaxRotationAngle, h))
    return;
  // CurrentRotation is a running sum of degrees, not read back from the transform, so it has to
  // change together with the object for the limits to hold. At speed 50, full input and a 0.02 s
  // step it grows by 1.
  rotationSettings.CurrentRotation += amount;
  if (pushableObject) pushableObject->Rotate(Utilities::GetRotationVector(rotationDirection), amount);
  smoothedVerticalInput = engine::Mathf::MoveTowards(smoothedVerticalInput, h, objectRotationSpeed * 0.5f);
}

// The sign of the input picks the direction: a RotationAngle of 90 with input -1 turns by -90. The
// limits are checked for the whole turn before isRotating is set, so a refused turn leaves no
// state behind.
engine::Routine PushingObject::RotateSmoothly(float h) {
  if (isRotating) co_return;
  float amount = rotationSettings.RotationAngle * h;
  const TransformRotationSettings& s = rotationSettings;
  if (s.IsRotationLimited &&
      Utilities::IsRotationExceedingLimit(s.CurrentRotation, amount, s.MinRotationAngle, s.MaxRotationAngle))
    co_return;
  if (!pushableObject) co_return;
  isRotating = true;
  engine::Ref<engine::Transform> body = pushableObject;
  engine::Quaternion start = body->rotation();
  // Multiplying on the right turns about the object's own axis, as it stands at the start.
  engine::Quaternion end = start * engine::Quat::AngleAxis(amount, Utilities::GetRotationVector(rotationDirection));
  bool known = static_cast<bool>(playerInputController);
  if (known) SetAnimatorFloats(animationSpeed / static_cast<float>(_playerAnimatorInputSpeedDivider), animationSpeed);
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(kCraneSound, AudioSourceType::Sound, true, 0.5f, 1.f);

  co_await TurnStep(body, end, rotationSettings.RotationDuration);
  rotationSettings.CurrentRotation += amount;
  SetAnimatorFloats(0.f, 0.f);
  if (AudioManager::Instance) AudioManager::Instance->AudioSourceStop(AudioSourceType::Sound);
  // isRotating stays set through this pause, so the next turn cannot begin until the delay is
  // over.
  co_await engine::WaitForSeconds(rotationSettings.Rotationdelay);
  isRotating = false;
}

// The divider must not be 0. With a divider of 2 and reversed animation, an input of 1 gives -0.5.
// Deflections up to 0.1 can still move the object but stop the sound.
void PushingObject::UpdateAnimatorAndAudio(float h) {
  float vertical = (isReverseAnimation ? -h : h) / static_cast<float>(_playerAnimatorInputSpeedDivider);
  SetAnimatorFloats(vertical, smoothedVerticalInput);
  if (!AudioManager::Instance) return;
  if (std::fabs(h) > 0.1f) AudioManager::Instance->PlaySound(kCraneSound, AudioSourceType::Sound, true, 0.5f, 1.f);
  else AudioManager::Instance->AudioSourceStop(AudioSourceType::Sound);
}

void PushingObject::SetAnimatorFloats(float vertical, float magnitude) {
  if (!playerInputController) return;
  engine::Animator* animator = LongInteraction::AnimatorOf(playerInputController->gameObject());
  if (!animator) return;
  animator->SetFloat("InputVertical", vertical);
  animator->SetFloat("InputMagnitude", magnitude);
}

// OnObjectRotated and OnObjectMoved are not bound here; followers subscribe to them in code.
void PushingObject::Bind(engine::ClassBinder<PushingObject>& b) {
  using P = PushingObject;
  b.Base<TriggerHandler>()
      .Field("IndicatorObject", &P::IndicatorObject)
      .Field("inputAction", &P::inputAction)
      .Field("playerSelection", &P::playerSelection)
      .Field("selectInputAction", &P::selectInputAction)
      .Field("joytickIndex", &P::joytickIndex)
      .Field("rotationDirection", &P::rotationDirection)
      .Field("PlayerJoystick", &P::PlayerJoystick)
      .Field("objectMovementSpeed", &P::objectMovementSpeed)
      .Field("objectRotationSpeed", &P::objectRotationSpeed)
      .Field("pushableObject", &P::pushableObject)
      .Field("virtualCameraObject", &P::virtualCameraObject)
      .Field("clamDirection", &P::clamDirection)
      .Field("clampMin", &P::clampMin)
      .Field("clampMax", &P::clampMax);
  LongInteraction::BindGrip(b)
      .Field("_isChildOnTrigger", &P::_isChildOnTrigger)
      .Field("isControlBtnEnable", &P::isControlBtnEnable)
      .Field("IsPushingObjectEnabled", &P::IsPushingObjectEnabled)
      .Field("smoothedVerticalInput", &P::smoothedVerticalInput)
      .Field("IsPushingControlEnabled", &P::IsPushingControlEnabled)
      .Field("_playerAnimatorInputSpeedDivider", &P::_playerAnimatorInputSpeedDivider)
      .Field("isReverseAnimation", &P::isReverseAnimation)
      .Field("OnCustomAction", &P::OnCustomAction)
      .Field("isRotating", &P::isRotating)
      .Field("rotationSettings", &P::rotationSettings)
      .Field("pullyRotatorController", &P::pullyRotatorController)
      .Field("isActionPerform", &P::isActionPerform)
      .Field("animationSpeed", &P::animationSpeed)
      .Method("DisablePushingObject", &P::DisablePushingObject);
}

}  // namespace game
