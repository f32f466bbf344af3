/*
 * Runs a timed way out of the tunnel. PerformAction starts ExitTunnel, which fades, switches the
 * camera, moves the character, and then undoes the crouch, the torch and the hand IK before the
 * controls return. Its waits add up to 0.6 + 0.15 + 0.25 = 1 s, the same as the fade.
 */
#include "game/Puzzles/Mechanical/TuunelExitAfterTask.h"

#include "engine/anim/BodyIK.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/Mechanical/TunnelExitTrigger.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void TuunelExitAfterTask::PerformAction(engine::GameObject* player) {
  if (player) StartCoroutine(ExitTunnel(engine::Ref<engine::GameObject>(player), false));
}

engine::Routine TuunelExitAfterTask::ExitTunnel(engine::Ref<engine::GameObject> player, bool cameraOn) {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  PuzzleSteps::BeginCutscene();
  if (hub && hub->gameplayUIStateManager)
    hub->gameplayUIStateManager->FadeInOutEffect(kFadeSeconds, ImageFadeEffect::FadeIn);
  co_await engine::WaitForSeconds(kDarkWait);
  PuzzleSteps::ShowActionButton(false);
  co_await engine::WaitForSeconds(kButtonWait);
  PuzzleSteps::SetActive(tunnelCamera, cameraOn);
  // Player 2 is the one moved, whoever set off the trigger; the character passed in is used only
  // when there is no player 2.
  engine::GameObject* boy = PuzzleSteps::Player2();
  if (!boy) boy = player.Get();
  if (boy && playerReturningPosition) boy->transform()->SetPosition(playerReturningPosition->position());
  co_await engine::WaitForSeconds(kPlaceWait);
  // Looked up again because the pointer taken at the start may no longer be valid after the waits.
  hub = FiniteStateHandler::instance.Get();
  if (hub) hub->OnCrouchButtonClick();
  if (torch) engine::Object::Destroy(torch.Get());
  if (engine::BodyIK* ik = TunnelExitTrigger::BodyIKOf(boy)) ik->SetEnabled(false);
  if (hub) hub->OnClickPlayerControlEnable();
}

void TuunelExitAfterTask::Bind(engine::ClassBinder<TuunelExitAfterTask>& b) {
  using T = TuunelExitAfterTask;
  BindInteractive(b);
  b.Field("tunnelCamera", &T::tunnelCamera)
      .Field("torch", &T::torch)
      .Field("playerReturningPosition", &T::playerReturningPosition);
}

}  // namespace game
