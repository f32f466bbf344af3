/*
 * Seats a player, drives the crane each frame from that player's input and lets the player go
 * again. CraneTrigeer prepares the release, seats the body and, after a short wait, raises
 * _isCraneControllerEnable. Update moves the crane only while that flag is up, and
 * CraneControllerDisable lowers it and undoes the seating. The angle fields are the source of
 * truth: the crane's transforms are written from them and not read back.
 */
#include "game/Puzzles/Mechanical/CraneTrigger.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

// The body the seat moves: the animator's object, else the player itself.
engine::Transform* BodyOf(engine::GameObject* player, engine::Animator* animator) {
  // Without an animator the player is dereferenced, so it must not be null; both routines return
  // on a null player before they get here.
  return animator ? animator->transform() : player->transform();
}

}  // namespace

void CraneTrigger::PerformAction(engine::GameObject* player) {
  // Stored before the routine starts, because CraneTrigeer uses _playerAnim without looking it up.
  _playerAnim = PuzzleSteps::AnimatorOf(player);
  StartCoroutine(CraneTrigeer(engine::Ref<engine::GameObject>(player)));
}

engine::Routine CraneTrigger::CraneTrigeer(engine::Ref<engine::GameObject> player) {
  if (!player) co_return;
  PlayerData* data = PuzzleSteps::DataOf(player.Get());
  SetControllers(data, false);
  tpInput = data ? data->input : engine::Ref<engine::CharacterInput>();
  // One release routine goes both to the action button and to the saved player state, so either of
  // them ends the ride with the same clean-up.
  PlayerData::PlayerAction exit = LongInteraction::ExitTo(this, &CraneTrigger::CraneControllerDisable);
  if (engine::Button* button = PuzzleSteps::ActionButton()) {
    // Hidden until the seating has settled. A press during the wait would release the player, and
    // the routine would then still raise the flag over an empty seat.
    button->gameObject()->SetActive(false);
    button->onClick.RemoveAllListeners();
    // The listener outlives this routine, so it holds Refs and tests the crane before using it.
    engine::Ref<CraneTrigger> self(this);
    button->onClick.AddListener([self, exit, player] {
      if (self && exit) self->StartCoroutine(exit(player.Get()));
    });
  }
  Utilities::SavePlayerState(data, PlayerActionState::Action, exit, true, nullptr);
  engine::Transform* body = BodyOf(player.Get(), _playerAnim.Get());
  if (playerTransformPosition) {
    body->SetParent(playerTransformPosition.Get(), true);
    PuzzleSteps::WalkOnto(body, playerTransformPosition.Get(), kSeatSeconds);
  }
  PuzzleSteps::SetActive(IndicatorObject, false);
  if (_playerAnim) _playerAnim->PlayInFixedTime(LongInteraction::kHoldState);
  if (data && data->fullBodyBipedIK)
    Utilities::SetupIK(data->fullBodyBipedIK.Get(), leftHandIK.Get(), leftElbowIK.Get(), rightHandIK.Get(),
                       rightElbowIK.Get(), rotationWeight, positionWeight, bendGoalWeight);
  co_await engine::WaitForSeconds(kSettleSeconds);
  PuzzleSteps::ShowActionButton(true);
  // From the next Update on, the stick moves the crane.
  _isCraneControllerEnable = true;
  PuzzleSteps::SendMilestone("_Objective_1_Crane");
}

engine::Routine CraneTrigger::CraneControllerDisable(engine::GameObject* player) {
  if (!player) co_return;
  PlayerData* data = PuzzleSteps::DataOf(player);
  SetControllers(data, true);
  // _playerAnim is still the one stored at the start of the ride, so this detaches the same body
  // that was seated.
  BodyOf(player, _playerAnim.Get())->SetParent(nullptr, true);
  PuzzleSteps::ShowActionButton(false);
  // Update must stop here, or it would write its own values over the zeros set below.
  _isCraneControllerEnable = false;
  Utilities::SavePlayerState(data, PlayerActionState::Free, {}, true, nullptr);
  if (data && data->fullBodyBipedIK) Utilities::ResetIK(data->fullBodyBipedIK.Get());
  if (_playerAnim) {
    // Update leaves the magnitude at 1 and the axes at their last values, so all three are cleared
    // before the let-go state plays.
    _playerAnim->SetFloat("InputHorizontal", 0.f);
    _playerAnim->SetFloat("InputVertical", 0.f);
    _playerAnim->SetFloat("InputMagnitude", 0.f);
    _playerAnim->PlayInFixedTime(LongInteraction::kLetGoState);
  }
  co_return;
}

void CraneTrigger::Update() {
  // Runs before the early return, so the base trigger keeps working while nobody is seated.
  TriggerHandler::Update();
  if (!_isCraneControllerEnable) return;
  float dt = engine::Time::deltaTime();
  // The animator values follow last frame's stick.
  iVertical = engine::Mathf::MoveTowards(iVertical, inputVertical, dt * craneRotationSpeed * 0.5f);
  // At a speed of 20 the step is 20 * 0.5 = 10 per second, so a full push takes 0.1 s to rise from
  // 0 to 1. MoveTowards stops exactly on its target, which the sound test below relies on.
  iHorizontal = engine::Mathf::MoveTowards(iHorizontal, inputHorizontal, dt * craneRotationSpeed * 0.5f);
  // Without an input component both axes read 0 and the crane stands still.
  inputHorizontal = tpInput ? tpInput->horizontalInput().GetAxis() : 0.f;
  inputVertical = tpInput ? tpInput->verticalInput().GetAxis() : 0.f;
  if (_playerAnim) {
    _playerAnim->SetFloat("InputVertical", iVertical);
    _playerAnim->SetFloat("InputHorizontal", iHorizontal);
    _playerAnim->SetFloat("InputMagnitude", 1.f);
  }
  using engine::Mathf::Clamp;
  // The raw stick turns the crane; the smoothed values serve only the animator and the sound. At
  // full stick and speed 20 a frame of 0.1 s adds 2 degrees, so 44 would become 46 and is clamped
  // to 45 with the default limits.
  currentYRotationOfCraneMid = Clamp(currentYRotationOfCraneMid + inputVertical * craneRotationSpeed * dt,
                                     minAngleOfCraneMid, maxAngleOfCraneMid);
  if (craneMidArea) craneMidArea->SetLocalEulerAngles({0.f, currentYRotationOfCraneMid, 0.f});
  // The sign is reversed: a horizontal axis of 1 held for 0.5 s at speed 20 takes the arm from 0
  // to -10 degrees.
  currentXRotationOfCraneArm = Clamp(currentXRotationOfCraneArm - inputHorizontal * craneArmSpeed * dt,
                                     minAngleOfCraneArm, maxAngleOfCraneArm);
  if (craneArm) craneArm->SetLocalEulerAngles({currentXRotationOfCraneArm, -90.f, 90.f});
  // Same input and speed as the arm but separate limits, so one part can stand at its stop while
  // the other still moves.
  currentXRotationOfCraneHandle = Clamp(currentXRotationOfCraneHandle - inputHorizontal * craneArmSpeed * dt,
                                        minAngleOfCraneHandle, maxAngleOfCraneHandle);
  if (craneHandle) craneHandle->SetLocalEulerAngles({0.f, 0.f, currentXRotationOfCraneHandle});
  // An exact comparison works because the smoothed axis lands on 1 or -1 at full push; anything
  // less stops the sound. When both axes are full, the vertical one's sound wins.
  if (iVertical == 1.f || iVertical == -1.f) PuzzleSteps::PlaySound("crane_rotate", 0.5f, 1.f, true);
  else if (iHorizontal == 1.f || iHorizontal == -1.f) PuzzleSteps::PlaySound("Mirror Rotate", 0.1f, 0.59f, true);
  else PuzzleSteps::StopSound();
}

void CraneTrigger::Bind(engine::ClassBinder<CraneTrigger>& b) {
  using C = CraneTrigger;
  b.Base<TriggerHandler>();
  b.Field("IndicatorObject", &C::IndicatorObject);
  BindInteractive(b);
  b.Field("craneRotationSpeed", &C::craneRotationSpeed)
      .Field("craneArmSpeed", &C::craneArmSpeed)
      .Field("minAngleOfCraneArm", &C::minAngleOfCraneArm)
      .Field("maxAngleOfCraneArm", &C::maxAngleOfCraneArm)
      .Field("minAngleOfCraneHandle", &C::minAngleOfCraneHandle)
      .Field("maxAngleOfCraneHandle", &C::maxAngleOfCraneHandle)
      .Field("minAngleOfCraneMid", &C::minAngleOfCraneMid)
      .Field("maxAngleOfCraneMid", &C::maxAngleOfCraneMid)
      .Field("currentYRotationOfCraneMid", &C::currentYRotationOfCraneMid)
      .Field("playerTransformPosition", &C::playerTransformPosition)
      .Field("positionWeight", &C::positionWeight)
      .Field("rotationWeight", &C::rotationWeight)
      .Field("bendGoalWeight", &C::bendGoalWeight)
      .Field("craneMidArea", &C::craneMidArea)
      .Field("craneArm", &C::craneArm)
      .Field("craneHandle", &C::craneHandle)
      .Field("rightHandIK", &C::rightHandIK)
      .Field("rightElbowIK", &C::rightElbowIK)
      .Field("leftHandIK", &C::leftHandIK)
      .Field("leftElbowIK", &C::leftElbowIK)
      .Field("currentXRotationOfCraneArm", &C::currentXRotationOfCraneArm)
      .Field("currentXRotationOfCraneHandle", &C::currentXRotationOfCraneHandle)
      .Method("CraneControllerDisable", &C::CraneControllerDisable);
}

}  // namespace game
