/*
 * Plays one plate sheet's push as a timed routine, started with a player by PerformAction or
 * without one by DoActionA. Both paths share Push, which raises the handler's count first, drops
 * the sheet and statues, switches its own object off, and only then asks the handler to compare
 * the count.
 */
#include "game/Puzzles/Light/LightBeamPlateSheetTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

void PlayState(engine::GameObject* player, const std::string& state) {
  if (engine::Animator* animator = PuzzleSteps::AnimatorOf(player)) animator->Play(state);
}

}  // namespace

void LightBeamPlateSheetTrigger::PerformAction(engine::GameObject* player) {
  StartCoroutine(Push(engine::Ref<engine::GameObject>(player)));
}

void LightBeamPlateSheetTrigger::DoActionA() { StartCoroutine(Push({})); }

engine::Routine LightBeamPlateSheetTrigger::Push(engine::Ref<engine::GameObject> player) {
  // Fixed at the start, since the Ref can become empty during the waits; later steps test both.
  const bool withPlayer = static_cast<bool>(player);
  PuzzleSteps::SetActive(_virtualCamera, true);
  if (withPlayer) Utilities::FreezCharacterMovement(player.Get(), false);
  if (lightBeamPuzzleHandler) lightBeamPuzzleHandler->StatueBreakCount += 1;
  if (withPlayer && playerTransform) Utilities::MoveAndRotate(player->transform(), playerTransform.Get(), 1.f);
  // Matches the 1 s walk-on, so the push animation starts with the player in place.
  co_await engine::WaitForSeconds(1.f);
  if (withPlayer && player) PlayState(player.Get(), startPushAnimName);
  co_await engine::WaitForSeconds(0.5f);
  if (plateSheet)
    if (auto* clip = plateSheet->GetComponent<engine::TweenClip>()) clip->Play();
  co_await engine::WaitForSeconds(1.f);
  if (withPlayer && player) PlayState(player.Get(), stopPushAnimName);
  co_await engine::WaitForSeconds(1.f);
  // The statues stay kinematic until now, 3.5 s into the routine, and are then left to physics.
  for (const auto& body : statueRigidbody)
    if (body) body->SetIsKinematic(false);
  // Copied into the routine so that the steps after the switch-off do not read this component's
  // fields.
  engine::Ref<LightBeamPuzzleHandler> counter = lightBeamPuzzleHandler;
  engine::Ref<engine::GameObject> camera = _virtualCamera;
  // Switching the sheet off ends this routine's host: what follows must not need it.
  gameObject()->SetActive(false);
  // The handler starts the finale on itself, so it does not depend on this object, which is now
  // off.
  if (counter) counter->CheckStatueBreakCount();
  if (withPlayer && player) Utilities::FreezCharacterMovement(player.Get(), true);
  PuzzleSteps::SetActive(camera, false);
}

void LightBeamPlateSheetTrigger::Bind(engine::ClassBinder<LightBeamPlateSheetTrigger>& b) {
  using L = LightBeamPlateSheetTrigger;
  BindInteractive(b);
  b.Field("startPushAnimName", &L::startPushAnimName)
      .Field("stopPushAnimName", &L::stopPushAnimName)
      .Field("plateSheet", &L::plateSheet)
      .Field("playerTransform", &L::playerTransform)
      .Field("statueRigidbody", &L::statueRigidbody)
      .Field("_virtualCamera", &L::_virtualCamera)
      .Field("lightBeamPuzzleHandler", &L::lightBeamPuzzleHandler)
      .Method("DoActionA", &L::DoActionA);
}

}  // namespace game
