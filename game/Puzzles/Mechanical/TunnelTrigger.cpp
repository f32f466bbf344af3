/*
 * Plays a timed tunnel entrance. PerformAction starts Enter, which runs SetupCutScene,
 * EndCutScene, EnablePlayer and ReactivatePlayer in that order with waits between them. The
 * character is hidden with his body switched off, placed and shown while it is still off, and made
 * live only at the end, so physics does not move him during the swap. The waits add up to 5 + 0.65
 * + 0.2 = 5.85 s.
 */
#include "game/Puzzles/Mechanical/TunnelTrigger.h"

#include "engine/anim/BodyIK.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Mechanical/TunnelExitTrigger.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {
// Both components are optional, but the player is not tested, so callers must pass a non-null
// object. A kinematic body no longer answers to forces or gravity, and with the capsule off
// nothing collides with it either.
void SetBody(engine::GameObject* player, bool live) {
  if (auto* body = player->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(!live);
  if (auto* capsule = player->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(live);
}

void SetPlayer1Active(bool on) {
  FiniteStateHandler* hub = Hub();
  if (hub && hub->playerStateManager && hub->playerStateManager->player1)
    hub->playerStateManager->player1->SetActive(on);
}
}  // namespace

void TunnelTrigger::PerformAction(engine::GameObject* player) {
  if (player) StartCoroutine(Enter(engine::Ref<engine::GameObject>(player)));
}

engine::Routine TunnelTrigger::Enter(engine::Ref<engine::GameObject> player) {
  PuzzleSteps::SetActive(_indicatorObject, false);
  SetupCutScene(player.Get());
  co_await engine::WaitForSeconds(kCutsceneSeconds);
  if (FiniteStateHandler* hub = Hub(); hub && hub->gameplayUIStateManager)
    hub->gameplayUIStateManager->FadeInOutEffect(kFadeSeconds, ImageFadeEffect::FadeIn);
  // The wait is 0.15 s longer than the 0.5 s fade, so the cutscene is swapped for the character
  // only after the fade has had its time.
  co_await engine::WaitForSeconds(kFadeWait);
  if (!player) co_return;
  EndCutScene(player.Get());
  EnablePlayer(player.Get(), false);
  // During these 0.2 s the character is active at his new place but still kinematic and without
  // his capsule; ReactivatePlayer ends that state.
  co_await engine::WaitForSeconds(kSettleSeconds);
  if (!player) co_return;
  ReactivatePlayer(player.Get());
  if (FiniteStateHandler* hub = Hub()) hub->EnableTunnelUI();
  PuzzleSteps::SendMilestone("_Objective_1_PickLight");
}

void TunnelTrigger::SetupCutScene(engine::GameObject* player) {
  PuzzleSteps::BeginCutscene();
  player->SetActive(false);
  SetBody(player, false);
  SetPlayer1Active(false);
  PuzzleSteps::SetActive(cutScene, true);
  PuzzleSteps::SetActive(environmentTorch, false);
  PuzzleSteps::ShowActionButton(false);
}

void TunnelTrigger::EndCutScene(engine::GameObject* player) {
  PuzzleSteps::SetActive(cutScene, false);
  // These hand targets outlast this trigger's work: TunnelExitTrigger passes none when the torch
  // is picked up again and relies on the ones set here.
  Utilities::PlayRightHandIKAnimation(rightIkHandle.Get(), rightIkHandleElbow.Get(),
                                      TunnelExitTrigger::BodyIKOf(player), true, 0.f, 1.f);
  if (environmentTorch) {
    environmentTorch->SetActive(true);
    // The object hidden by SetupCutScene is the one that comes back as the carried torch. Zero
    // position and rotation put it exactly on torchParent.
    environmentTorch->transform()->SetParent(torchParent.Get(), false);
    environmentTorch->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    environmentTorch->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
  }
  SetPlayer1Active(true);
}

void TunnelTrigger::EnablePlayer(engine::GameObject* player, bool) {
  // Moved before he is made active, so he does not appear at his old place first.
  if (playerTunnelEnterPosition) player->transform()->SetPosition(playerTunnelEnterPosition->position());
  player->SetActive(true);
}

void TunnelTrigger::ReactivatePlayer(engine::GameObject* player) {
  SetBody(player, true);
  if (FiniteStateHandler* hub = Hub()) hub->OnCrouchButtonClick();
  PuzzleSteps::SetActive(tunnelCamera, true);
  // Enter has no wait left after this call, so the tunnel controls and the milestone still follow
  // in the same step.
  gameObject()->SetActive(false);
}

void TunnelTrigger::Bind(engine::ClassBinder<TunnelTrigger>& b) {
  using T = TunnelTrigger;
  BindInteractive(b);
  b.Field("tunnelCamera", &T::tunnelCamera)
      .Field("environmentTorch", &T::environmentTorch)
      .Field("_indicatorObject", &T::_indicatorObject)
      .Field("playerTunnelEnterPosition", &T::playerTunnelEnterPosition)
      .Field("rightIkHandle", &T::rightIkHandle)
      .Field("rightIkHandleElbow", &T::rightIkHandleElbow)
      .Field("torchParent", &T::torchParent)
      .Field("cutScene", &T::cutScene);
}

}  // namespace game
