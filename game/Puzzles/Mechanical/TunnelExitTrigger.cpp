/*
 * Moves a torch between a character and a resting place. PerformAction starts TorchRoutine, which
 * tweens the character to the spot and then takes the drop or the pick branch by isTorchDrop. Both
 * branches go through SetTorchParent, which reparents the torch, hides this trigger and updates
 * the camera's follower. The character is held as a Ref and tested again after each wait, because
 * he may be gone by then.
 */
#include "game/Puzzles/Mechanical/TunnelExitTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/Companions/TargetFollower.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {
void Crouch() {
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnCrouchButtonClick();
}
void PlayDrop(engine::GameObject* player) {
  if (engine::Animator* animator = PuzzleSteps::AnimatorOf(player)) animator->Play("Drop");
}
}  // namespace

engine::BodyIK* TunnelExitTrigger::BodyIKOf(engine::GameObject* player) {
  if (!player) return nullptr;
  PlayerData* data = PuzzleSteps::DataOf(player);
  return data && data->fullBodyBipedIK ? data->fullBodyBipedIK.Get() : player->GetComponent<engine::BodyIK>();
}

TargetFollower* TunnelExitTrigger::FollowerOf(const engine::Ref<engine::GameObject>& camera) {
  if (!camera) return nullptr;
  // Any link of this chain may be missing: the virtual camera, its follow target or the follower
  // on it. The result is then null, and the callers leave the camera settings as they are.
  auto* vcam = camera->GetComponentInChildren<engine::VirtualCamera>(true);
  engine::Transform* follow = vcam ? vcam->follow() : nullptr;
  return follow ? follow->GetComponent<TargetFollower>() : nullptr;
}

void TunnelExitTrigger::PerformAction(engine::GameObject* player) {
  if (player) StartCoroutine(TorchRoutine(engine::Ref<engine::GameObject>(player)));
}

engine::Routine TunnelExitTrigger::TorchRoutine(engine::Ref<engine::GameObject> player) {
  PuzzleSteps::ShowActionButton(false);
  if (torchPickAndDropPosition) {
    // The routine does not wait for these tweens. In drop mode the 0.5 s stand-up wait covers
    // their length, while in pick mode the hand-over animation starts as they begin.
    engine::TransformTweens::LocalRotate(player->transform(), torchPickAndDropPosition->eulerAngles(), kWalkOnSeconds);
    engine::TransformTweens::LocalMove(player->transform(), torchPickAndDropPosition->position(), kWalkOnSeconds);
  }
  // Paired with the call that passes true at the end of either branch.
  Utilities::FreezCharacterMovement(player.Get(), false);
  if (isTorchDrop) {
    co_await engine::WaitForSeconds(kStandUpWait);
    if (!player) co_return;
    // The same button call is used here and at the end of the pick branch, where he is to crawl
    // again, so its place in each sequence matters.
    Crouch();
    Utilities::PlayRightHandIKAnimation(nullptr, nullptr, BodyIKOf(player.Get()), false, 0.f, 0.f);
    co_await engine::WaitForSeconds(kDropWait);
    if (!player) co_return;
    PlayDrop(player.Get());
    co_await engine::WaitForSeconds(kHandOverSeconds);
    if (!player) co_return;
    // Reached 0.5 + 0.25 + 1.5 = 2.25 s after the routine starts; the pick branch gets to its own
    // call after 1.5 s. No wait follows in either branch, so the remaining lines run in the same
    // step although the trigger's object has just been made inactive.
    SetTorchParent(torch.Get(), torchPickAndDropPosition.Get(), kRestingPlace, {0.f, 0.f, 0.f}, _torchDropCameraYaxis);
    isTorchDrop = false;
    Utilities::FreezCharacterMovement(player.Get(), true);
    // Must come after SetTorchParent, which ends by applying the pick offset; this call replaces
    // it with the drop offset.
    SetCameraOffset(_torchDropCameraOffset, _torchDropCameraYaxis);
    co_return;
  }
  PlayDrop(player.Get());
  co_await engine::WaitForSeconds(kHandOverSeconds);
  if (!player) co_return;
  // No new targets: the hand goes back to the grip the entrance set.
  Utilities::PlayRightHandIKAnimation(nullptr, nullptr, BodyIKOf(player.Get()), true, 0.f, 1.f);
  SetTorchParent(torch.Get(), playerTorchParent.Get(), {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, kHeldHeight);
  Crouch();
  Utilities::FreezCharacterMovement(player.Get(), true);
}

void TunnelExitTrigger::SetTorchParent(engine::Transform* torchObject, engine::Transform* parent,
                                       const engine::Vector3& localPosition, const engine::Vector3& localEuler,
                                       float height) {
  PuzzleSteps::PlaySound("torch_drop", 1.f);
  if (torchObject) {
    // The parent is set first because the local values below are measured from it: a dropped torch
    // lies at (0.3, 0, 0.1) from the spot, a held one at the origin of playerTorchParent.
    torchObject->SetParent(parent, false);
    torchObject->SetLocalPosition(localPosition);
    torchObject->SetLocalEulerAngles(localEuler);
  }
  // The height comes from the caller: _torchDropCameraYaxis for a drop, kHeldHeight (-10) for a
  // pick.
  if (TargetFollower* follower = FollowerOf(tunnelCamera)) follower->yAxis = height;
  gameObject()->SetActive(false);
  SetCameraOffset(_torchPickCameraOffset, _torchPickCameraYaxis);
  PuzzleSteps::SetActive(_indicatorObject, false);
}

void TunnelExitTrigger::SetCameraOffset(const engine::Vector3& offset, float) {
  if (TargetFollower* follower = FollowerOf(tunnelCamera)) follower->offset = offset;
}

void TunnelExitTrigger::Bind(engine::ClassBinder<TunnelExitTrigger>& b) {
  using T = TunnelExitTrigger;
  BindInteractive(b);
  b.Field("tunnelCamera", &T::tunnelCamera)
      .Field("torchPickAndDropPosition", &T::torchPickAndDropPosition)
      .Field("playerTorchParent", &T::playerTorchParent)
      .Field("_indicatorObject", &T::_indicatorObject)
      .Field("torch", &T::torch)
      .Field("isTorchDrop", &T::isTorchDrop)
      .Field("_torchDropCameraOffset", &T::_torchDropCameraOffset)
      .Field("_torchDropCameraYaxis", &T::_torchDropCameraYaxis)
      .Field("_torchPickCameraOffset", &T::_torchPickCameraOffset)
      .Field("_torchPickCameraYaxis", &T::_torchPickCameraYaxis);
}

}  // namespace game
