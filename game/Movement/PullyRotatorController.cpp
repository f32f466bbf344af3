/*
 * Lets a player turn a pulley wheel with a joystick, or plays the turn by itself when
 * autoPullyRotator is set. In manual use, PerformAction opens the shared interaction with the
 * settings from Grip. Update then reads the stick each frame, turns the wheel, moves the linked
 * object, invokes OnCustomAction and sets the sound, until PullyControllerDisable runs as the
 * interaction's exit. OnAutoRotation is a timed sequence that doesn't open the interaction.
 * InputVertical is the raw stick value shared by the wheel, the linked object and the sound.
 */
#include "game/Movement/PullyRotatorController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Light/WheelCarHandler.h"
#include "game/Puzzles/Mechanical/ChairliftRotator.h"
#include "game/Puzzles/Mechanical/SwapSoundPlateHandler.h"

namespace game {

namespace {

constexpr const char* kWheelSound = "crane_rotate";
constexpr const char* kWheelState = "Wheel Rotating";

}  // namespace

LongInteraction::Setup PullyRotatorController::Grip() const {
  LongInteraction::Setup grip;
  grip.camera = virtualCameraObject;
  grip.target = playerTransformPosition;
  grip.childOnTrigger = false;
  grip.leftHand = leftHandIK;
  grip.leftElbow = leftElbowIK;
  grip.rightHand = rightHandIK;
  grip.rightElbow = rightElbowIK;
  grip.rotationWeight = rotationWeight;
  grip.positionWeight = positionWeight;
  grip.bendGoalWeight = bendGoalWeight;
  grip.axis = PlayerJoystick::Vertical;  // always player 2's vertical axis
  grip.joystick = JoytickIndex::player2Joystick;
  grip.holdState = ANIM_LADDER_PULLY;
  grip.settleSeconds = kSetUpSeconds;
  return grip;
}

void PullyRotatorController::PerformAction(engine::GameObject* player) {
  StartCoroutine(PullyControllerEnable(engine::Ref<engine::GameObject>(player)));
}

engine::Routine PullyRotatorController::PullyControllerEnable(engine::Ref<engine::GameObject> player) {
  SetActive(indicator, false);
  // The automatic mode returns before the interaction opens, so it neither engages wheelCarHandler
  // nor registers an exit.
  if (autoPullyRotator) {
    StartCoroutine(OnAutoRotation(player));
    co_return;
  }
  // Cleared again in PullyControllerDisable; the two must stay paired.
  if (wheelCarHandler) wheelCarHandler->isCarEngage = true;
  co_await interaction.Open(player, Grip(),
                            LongInteraction::ExitTo(this, &PullyRotatorController::PullyControllerDisable));
}

engine::Routine PullyRotatorController::PullyControllerDisable(engine::GameObject* who) {
  engine::Ref<engine::GameObject> player(who);
  InputVertical = 0.f;
  if (auto* chairlift = GetComponent<ChairliftRotator>()) chairlift->DoAction();
  // The zeroed input and the chairlift action above happen on every call, while the release below
  // runs only for an engaged pulley.
  if (isPullyControllerEnabled) {
    SetActive(virtualCameraObject, false);
    Utilities::GetJoystickDirection(PlayerJoystick::None, JoytickIndex::player2Joystick);
    // Player 2's record, whoever held the pulley: the levels give every pulley to player 2.
    auto hub = FiniteStateHandler::instance;
    PlayerData* player2 = hub && hub->playerStateManager ? &hub->playerStateManager->player2Data : nullptr;
    Utilities::SavePlayerState(player2, PlayerActionState::Free, {}, true, nullptr);
    PlayerControls(player.Get(), true);
    if (engine::Button* button = ActionButton()) button->gameObject()->SetActive(false);
    ResetPlayerAnimationAndIK(player.Get());
    interaction.Finish();
    if (wheelCarHandler) wheelCarHandler->isCarEngage = false;
  }
  // Nothing follows this wait; it only makes the routine end later for a caller that awaits it.
  co_await engine::WaitForSeconds(kAfterReleaseSeconds);
}

void PullyRotatorController::Update() {
  TriggerHandler::Update();
  if (!isPullyControllerEnabled) return;
  float t = engine::Time::deltaTime();
  // The animator gets this eased value, the wheel the raw one. At 0.02 s per frame and a speed of
  // 50 the step is 0.02 * 50 * 0.5 = 0.5, so going from 0 to 1 takes two frames. The target is
  // still the previous frame's input, because the new read comes on the next line.
  smoothedVertical = engine::Mathf::MoveTowards(smoothedVertical, InputVertical, t * pullyRotationSpeed * 0.5f);
  InputVertical = tpInput ? tpInput->verticalInput().GetAxis() : 0.f;
  if (engine::Animator* animator = tpInput ? LongInteraction::AnimatorOf(tpInput->gameObject()) : nullptr) {
    animator->SetFloat("InputVertical", smoothedVertical);
    animator->SetFloat("InputMagnitude", 1.f);
  }
  if (pullyRotatingArea)
    pullyRotatingArea->Rotate(Utilities::GetRotationVector(rotationDirection) * InputVertical * pullyRotationSpeed * t);
  MoveLinkedObject(t);
  OnCustomAction.Invoke();
  HandleAudio();
}

// Rotation turns the object about objectDirection, while Movement shifts it along
// rotationDirection, the wheel's own axis. Both scale with the raw input: input 1, speed 2 and
// 0.02 s give a step of 0.04 times the direction vector.
void PullyRotatorController::MoveLinkedObject(float t) {
  if (!currentObject) return;
  engine::Transform* object = currentObject.Get();
  switch (inputAction) {
    case InputAction::Rotation:
      object->Rotate(Utilities::GetRotationVector(objectDirection) * InputVertical * speed * t);
      break;
    case InputAction::Movement: {
      engine::Vector3 displacement = Utilities::GetRotationVector(rotationDirection) * InputVertical * speed * t;
      // Unlimited movement is in world space and skips the particles; limited movement is worked
      // out on the local position.
      if (!useLimit) {
        object->Translate(displacement, engine::Space::World);
        break;
      }
      engine::Vector3 p = object->localPosition() + displacement;
      // All three axes are clamped, not only the moving one, so the limits must contain the
      // object's resting place on each axis, or it jumps inside them in the first frame. With x at
      // 4.9, a step of 0.3 and maxLimit.x at 5, x ends at 5.
      p = engine::Vector3(engine::Mathf::Clamp(p.x, minLimit.x, maxLimit.x),
                          engine::Mathf::Clamp(p.y, minLimit.y, maxLimit.y),
                          engine::Mathf::Clamp(p.z, minLimit.z, maxLimit.z));
      object->SetLocalPosition(p);
      if (enableParticles) SetActive(ObjectParticles, InputVertical == 1.f || InputVertical == -1.f);
      break;
    }
    case InputAction::None: break;
  }
}

void PullyRotatorController::HandleAudio() {
  if (!AudioManager::Instance) return;
  // The wheel sound plays only at exactly full stick; a value such as 0.99 goes to the second
  // branch and stops it.
  if (InputVertical == 1.f || InputVertical == -1.f)
    AudioManager::Instance->PlaySound(kWheelSound, AudioSourceType::Sound, true, 1.f, 1.f);
  else if (InputVertical > -1.f && InputVertical < 1.f)
    AudioManager::Instance->AudioSourceStop(AudioSourceType::Sound);
}

void PullyRotatorController::PlayerControls(engine::GameObject* player, bool isEnable) {
  PlayerData* data = LongInteraction::DataOf(player);
  if (!data) return;
  if (data->controller) data->controller->SetEnabled(isEnable);
  if (data->input) data->input->SetEnabled(isEnable);
}

void PullyRotatorController::ResetPlayerAnimationAndIK(engine::GameObject* player) {
  PlayerData* data = LongInteraction::DataOf(player);
  engine::Animator* animator = LongInteraction::AnimatorOf(player);
  if (animator) animator->SetTrigger(ANIM_PULLY_END);
  if (data && data->fullBodyBipedIK) Utilities::ResetIK(data->fullBodyBipedIK.Get());
  if (!animator) return;
  // Update leaves InputMagnitude at 1 and InputVertical at its last eased value, and stops writing
  // them once the pulley is disengaged, so they are zeroed here.
  animator->SetFloat("InputHorizontal", 0.f);
  animator->SetFloat("InputVertical", 0.f);
  animator->SetFloat("InputMagnitude", 0.f);
}

// The waits add up to 1.5 + 1 + 0.1 + 2 = 4.6 s plus the length of the wheel animation, so a 3 s
// animation gives 7.6 s. The player may be destroyed during them, so it is tested again before
// each later use.
engine::Routine PullyRotatorController::OnAutoRotation(engine::Ref<engine::GameObject> player) {
  if (!player) co_return;
  auto hub = FiniteStateHandler::instance;
  if (playerTransformPosition) Utilities::MoveAndRotate(player->transform(), playerTransformPosition.Get(), 1.f);
  if (hub) hub->OnClickCutscenePanelEnable();
  co_await engine::WaitForSeconds(1.5f);
  if (!player) co_return;

  PlayerData* data = LongInteraction::DataOf(player.Get());
  if (data && data->fullBodyBipedIK)
    Utilities::SetupIK(data->fullBodyBipedIK.Get(), leftHandIK.Get(), leftElbowIK.Get(), rightHandIK.Get(),
                       rightElbowIK.Get(), rotationWeight, positionWeight, bendGoalWeight);
  co_await engine::WaitForSeconds(1.f);

  if (pullyAnim) pullyAnim->Play(kWheelState);
  co_await engine::WaitForSeconds(0.1f);
  // The length is read 0.1 s after Play, to give the animator time to enter the wheel state; read
  // at once, it could still be the previous state's.
  co_await engine::WaitForSeconds(pullyAnim ? pullyAnim->GetCurrentState(0).length : 0.f);
  if (!player) co_return;

  if (engine::Animator* animator = LongInteraction::AnimatorOf(player.Get())) animator->SetTrigger(ANIM_PULLY_END);
  data = LongInteraction::DataOf(player.Get());
  if (data && data->fullBodyBipedIK) Utilities::ResetIK(data->fullBodyBipedIK.Get());
  co_await engine::WaitForSeconds(2.f);

  // The hub is fetched anew, as it may have changed during the waits. Control is given back before
  // the completion check.
  hub = FiniteStateHandler::instance;
  if (hub) hub->OnClickPlayerControlEnable();
  if (engine::Button* button = ActionButton()) button->onClick.RemoveAllListeners();
  if (swapSoundPlateHandler) swapSoundPlateHandler->CheckLevelComplete();
}

void PullyRotatorController::Bind(engine::ClassBinder<PullyRotatorController>& b) {
  using P = PullyRotatorController;
  // _inputAction and inputAction are separate fields: the second selects what MoveLinkedObject
  // does to currentObject, so the two names must not be mixed up.
  b.Base<TriggerHandler>()
      .Field("_indicatorObject", &P::_indicatorObject)
      .Field("_inputAction", &P::_inputAction)
      .Field("_playerSelection", &P::_playerSelection)
      .Field("pullyRotatingArea", &P::pullyRotatingArea)
      .Field("pullyRotationSpeed", &P::pullyRotationSpeed)
      .Field("rotationDirection", &P::rotationDirection)
      .Field("autoPullyRotator", &P::autoPullyRotator)
      .Field("pullyAnim", &P::pullyAnim)
      .Field("speed", &P::speed)
      .Field("inputAction", &P::inputAction)
      .Field("objectDirection", &P::objectDirection)
      .Field("currentObject", &P::currentObject)
      .Field("OnCustomAction", &P::OnCustomAction)
      .Field("enableParticles", &P::enableParticles)
      .Field("ObjectParticles", &P::ObjectParticles)
      .Field("useLimit", &P::useLimit)
      .Field("minLimit", &P::minLimit)
      .Field("maxLimit", &P::maxLimit)
      .Field("playerTransformPosition", &P::playerTransformPosition)
      .Field("positionWeight", &P::positionWeight)
      .Field("rotationWeight", &P::rotationWeight)
      .Field("bendGoalWeight", &P::bendGoalWeight)
      .Field("rightHandIK", &P::rightHandIK)
      .Field("rightElbowIK", &P::rightElbowIK)
      .Field("leftHandIK", &P::leftHandIK)
      .Field("leftElbowIK", &P::leftElbowIK)
      .Field("virtualCameraObject", &P::virtualCameraObject)
      .Field("wheelCarHandler", &P::wheelCarHandler)
      .Field("swapSoundPlateHandler", &P::swapSoundPlateHandler)
      .Field("indicator", &P::indicator)
      .Method("PullyControllerDisable", &P::PullyControllerDisable);
}

}  // namespace game
