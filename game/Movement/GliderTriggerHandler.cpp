/*
 * Runs boarding as a timed chain of coroutines. PerformAction starts Boarding, which compares the
 * character with the two players of RideScene to choose the walking and seated copies, then makes
 * the swaps between waits and hands control over through the hub. Each completed boarding raises
 * playersCompleted, and the second one leads on to FinalCameraTransition, which ends by calling
 * Travel on the glider.
 */
#include "game/Movement/GliderTriggerHandler.h"

#include "engine/anim/Animator.h"
#include "engine/character/SplineMover.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Movement/DollyCartWingController.h"
#include "game/Movement/RideScene.h"

namespace game {

namespace {

void LockSwitchButton() {
  GameplayUIStateManager* screen = RideScene::Screen();
  GamePlayPanel* panel = screen ? screen->gameplayUIPanel.Get() : nullptr;
  if (engine::Button* button = panel ? panel->ControlChangeButton.Get() : nullptr) button->SetInteractable(false);
}

}  // namespace

void GliderTriggerHandler::PerformAction(engine::GameObject* player) {
  if (player) StartCoroutine(Boarding(player));
}

void GliderTriggerHandler::SetClimbCam(bool on) {
  if (ClimbCam) ClimbCam->gameObject()->SetActive(on);
}

// The reference is taken by value so that the coroutine keeps its own copy across the waits.
engine::Routine GliderTriggerHandler::Boarding(engine::Ref<engine::GameObject> player) {
  co_await engine::WaitForSeconds(0.1f);
  LockSwitchButton();
  SetClimbCam(true);
  engine::Ref<engine::GameObject> walker;
  engine::Ref<engine::GameObject> seated;
  // The null test comes first because the character may have gone during the wait, and a null
  // would match a player that is itself missing.
  if (player && player.Get() == RideScene::Player1()) {
    walker = Femalewalking;
    if (glider) seated = glider->Female;
  } else if (player && player.Get() == RideScene::Player2()) {
    walker = Malewalking;
    if (glider) seated = glider->Male;
  } else {
    co_return;
  }
  RideScene::FadeOut(0.5f);
  player->SetActive(false);
  RideScene::SetActive(walker.Get(), true);
  co_await engine::WaitForSeconds(0.1f);

  // With no walking double the four seconds of walking are skipped and boarding goes straight on
  // to the seated copy.
  if (walker) {
    if (auto* animator = walker->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(true);
    co_await engine::WaitForSeconds(2.f);
    // The double is looked up afresh after the wait, as it may have been destroyed meanwhile.
    if (walker) {
      if (auto* animator = walker->GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger("canWalk");
      if (auto* mover = walker->GetComponent<engine::SplineMover>()) mover->SetEnabled(true);
    }
    co_await engine::WaitForSeconds(2.f);
  }

  RideScene::FadeOut(0.5f);
  RideScene::SetActive(walker.Get(), false);
  RideScene::SetActive(seated.Get(), true);
  co_await engine::WaitForSeconds(2.f);

  SetClimbCam(false);
  if (FiniteStateHandler* hub = RideScene::Hub()) hub->OnClickControlChange();
  // The count becomes 1 after the first boarding and 2 after the second, so only then does the
  // ride begin. This assumes that the bound field starts at 0.
  if (++playersCompleted > 1) StartCoroutine(FinalCameraTransition());
}

engine::Routine GliderTriggerHandler::FinalCameraTransition() {
  RideScene::FadeOut(0.3f);
  if (FiniteStateHandler* hub = RideScene::Hub()) hub->EnableTunnelUI();
  RideScene::ShowRideHud();
  co_await engine::WaitForSeconds(0.5f);
  SetClimbCam(false);
  if (glider && glider->virtualCamera) glider->virtualCamera->gameObject()->SetActive(true);
  co_await engine::WaitForSeconds(2.f);
  // The glider leaves about 2.5 s after this routine starts: 0.5 s before the ride camera comes
  // on, then 2 s more.
  if (glider) glider->Travel();
}

void GliderTriggerHandler::Bind(engine::ClassBinder<GliderTriggerHandler>& b) {
  using G = GliderTriggerHandler;
  b.Field("inputAction", &G::inputAction)
      .Field("playerSelection", &G::playerSelection)
      .Field("ClimbCam", &G::ClimbCam)
      .Field("Femalewalking", &G::Femalewalking)
      .Field("Malewalking", &G::Malewalking)
      .Field("glider", &G::glider)
      .Field("playersCompleted", &G::playersCompleted)
      .Method("FinalCameraTransition", &G::FinalCameraTransition);
}

}  // namespace game
