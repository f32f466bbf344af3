/*
 * Runs the tank lever as a cycle that the completing socket can break. PerformAction shuts the
 * lever's box and starts Open, which plays the cutscene, lets the oil out and hands over to Close;
 * Close waits, reverses the clips and opens the box for another pull. PuzzleCompletedFromPipe cuts
 * off whichever of them is running and starts Complete. isPuzzleCompletion is read here but not
 * set by these methods.
 */
#include "game/Puzzles/Mechanical/OilTankHandle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Movement/PushingObject.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

// Without an id the clip itself plays; with one, the call goes by id. An unassigned clip is
// skipped, so a tank may lack any of its parts.
void Forward(const engine::Ref<engine::TweenClip>& clip, const char* id = nullptr) {
  if (!clip) return;
  if (id) clip->PlayForwardById(id);
  else clip->PlayForward();
}

void Backwards(const engine::Ref<engine::TweenClip>& clip, const char* id = nullptr) {
  if (!clip) return;
  if (id) clip->PlayBackwardsById(id);
  else clip->PlayBackwards();
}

}  // namespace

void OilTankHandle::PerformAction(engine::GameObject* player) {
  // Shut before the coroutine starts, so the lever cannot be used again through this box until
  // Close opens it.
  if (boxCollider) boxCollider->SetEnabled(false);
  StartCoroutine(Open(engine::Ref<engine::GameObject>(player)));
}

engine::Routine OilTankHandle::Open(engine::Ref<engine::GameObject> player) {
  PuzzleSteps::SetActive(virtualCamera, true);
  PuzzleSteps::BeginCutscene();
  if (player) PuzzleSteps::WalkOnto(player->transform(), playerTargetPosition.Get(), 1.f);
  co_await engine::WaitForSeconds(1.5f);
  engine::Animator* anim = PuzzleSteps::AnimatorOf(player.Get());
  if (anim) anim->Play("GateOpen");
  co_await engine::WaitForSeconds(0.1f);
  float length = anim ? anim->GetCurrentState(0).length : 0.f;
  Forward(handleLever, "HandleBar");
  // With a 2 s animation the door opens 3 s after the handle starts to move; without an animator
  // length is 0 and the wait is 1 s.
  co_await engine::WaitForSeconds(length + 1.f);
  Forward(tankDoor, "TankDoor");
  Forward(tankOil);
  co_await engine::WaitForSeconds(3.f);
  if (oilPath) {
    oilPath->gameObject()->SetActive(true);
    oilPath->PlayForward();
  }
  PuzzleSteps::EndCutscene(virtualCamera);
  // The countdown starts after the cutscene, so the default 60 s are playing time, and the box
  // opens again 1 s later, at 61 s. If the puzzle is already complete, the tank stays open and the
  // lever stays shut.
  if (!isPuzzleCompletion) StartCoroutine(Close(reverseDuration));
}

engine::Routine OilTankHandle::Close(float duration) {
  co_await engine::WaitForSeconds(duration);
  // Checked after the wait because the flag may change meanwhile; the oil then stays out. The
  // check at the end catches a change during the closing second, and this early exit keeps one run
  // from invoking the event twice.
  if (isPuzzleCompletion) {
    OnPuzzleCompletion.Invoke();
    co_return;
  }
  Backwards(handleLever, "HandleBar");
  Backwards(tankDoor, "TankDoor");
  Backwards(tankOil);
  Backwards(oilPath);
  co_await engine::WaitForSeconds(1.f);
  if (oilPath) oilPath->gameObject()->SetActive(false);
  if (boxCollider) boxCollider->SetEnabled(true);
  if (isPuzzleCompletion) OnPuzzleCompletion.Invoke();
}

void OilTankHandle::PuzzleCompletedFromPipe() {
  // Must come before Complete starts, or it would stop that too. Without it a waiting Close could
  // still shut the tank during the ending.
  StopAllCoroutines();
  StartCoroutine(Complete());
}

void OilTankHandle::LeaveLiver() {
  PlayerStateManager* players = TrapSteps::Players();
  engine::GameObject* player1 = players ? players->player1.Get() : nullptr;
  for (const auto& pipe : pushingObjects) {
    if (!pipe) continue;
    // The pipe's routine runs on this handle, so a later StopAllCoroutines here would end it as
    // well.
    StartCoroutine(pipe->DisablePushingObject(player1));
    if (auto* box = pipe->GetComponent<engine::BoxCollider>()) box->SetIsTrigger(false);
  }
}

engine::Routine OilTankHandle::Complete() {
  LeaveLiver();
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::BeginCutscene();
  co_await engine::WaitForSeconds(3.f);
  engine::Log::Info("⏱️ 3 seconds passed. Invoking OnPuzzleCompletion from pipe trigger...");
  // Listeners run while both players are still active, 1 + 3 = 4 s after the start.
  // OilPuzzleHandler::AfterTimeline is what switches the players on again.
  OnPuzzleCompletion.Invoke();
  if (PlayerStateManager* players = TrapSteps::Players()) {
    PuzzleSteps::SetActive(players->player1, false);
    PuzzleSteps::SetActive(players->player2, false);
  }
  engine::Log::Info("🚫 Both players have been disabled.");
}

void OilTankHandle::Bind(engine::ClassBinder<OilTankHandle>& b) {
  using O = OilTankHandle;
  b.Base<TriggerHandler>();
  BindInteractive(b);
  b.Field("pushingObjects", &O::pushingObjects)
      .Field("playerTargetPosition", &O::playerTargetPosition)
      .Field("virtualCamera", &O::virtualCamera)
      .Field("handleLever", &O::handleLever)
      .Field("tankDoor", &O::tankDoor)
      .Field("tankOil", &O::tankOil)
      .Field("oilPath", &O::oilPath)
      .Field("boxCollider", &O::boxCollider)
      .Field("reverseDuration", &O::reverseDuration)
      .Field("isPuzzleCompletion", &O::isPuzzleCompletion)
      .Field("OnPuzzleCompletion", &O::OnPuzzleCompletion)
      .Method("PuzzleCompletedFromPipe", &O::PuzzleCompletedFromPipe)
      .Method("LeaveLiver", &O::LeaveLiver);
}

}  // namespace game
