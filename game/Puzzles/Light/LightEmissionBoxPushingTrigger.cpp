/*
 * Pushes a prism box from one of its sides. PerformAction starts Push, which locks the player,
 * plays the push state, asks Target for a neighbour cell and tweens the box there, then unlocks
 * the player. The cells come from the box's own handler, while directionPoint says which
 * directions this side allows.
 */
#include "game/Puzzles/Light/LightEmissionBoxPushingTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Light/BoxDirectionPoint.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void LightEmissionBoxPushingTrigger::PerformAction(engine::GameObject* player) {
  StartCoroutine(Push(engine::Ref<engine::GameObject>(player)));
}

engine::Transform* LightEmissionBoxPushingTrigger::Target() const {
  if (!lightEmissionBoxHandler) return nullptr;
  const DirectionTransform& t = lightEmissionBoxHandler->directionTransform;
  // The order of this table is the priority: if Forward and Right both qualify, Forward wins.
  const std::pair<bool, const engine::Ref<engine::Transform>*> options[] = {
      {directionPoint.Forward, &t.ForwardTransform},
      {directionPoint.Backward, &t.BackwardTransform},
      {directionPoint.Right, &t.RightTransform},
      {directionPoint.Left, &t.LeftTransform}};
  for (const auto& [allowed, cell] : options) {
    // Each entry points at a Ref field, so the second test asks whether that neighbour is set.
    if (!allowed || !*cell) continue;
    // A cell without a BoxDirectionPoint is passed over.
    auto* point = (*cell)->GetComponent<BoxDirectionPoint>();
    if (point && !point->isAreaFree) return cell->Get();
  }
  return nullptr;
}

engine::Routine LightEmissionBoxPushingTrigger::Push(engine::Ref<engine::GameObject> player) {
  if (!player) co_return;
  Utilities::FreezCharacterMovement(player.Get(), false);
  if (engine::Animator* a = PuzzleSteps::AnimatorOf(player.Get())) a->Play(startPushAnimName);
  co_await engine::WaitForSeconds(0.5f);
  // Target returns a cell only when the box handler is set, so the handler can be used here
  // untested. The move runs from 0.5 s to 1.5 s, and the stop state starts at 1 s, while the box
  // is still sliding.
  if (engine::Transform* cell = Target())
    engine::TransformTweens::Move(lightEmissionBoxHandler->transform(), cell->position(), 1.f);
  else
    engine::Log::Warning("Null Object");
  co_await engine::WaitForSeconds(0.5f);
  // If the player is gone, the routine ends here, and a move already begun is left to run.
  if (!player) co_return;
  if (engine::Animator* a = PuzzleSteps::AnimatorOf(player.Get())) a->Play(stopPushAnimName);
  co_await engine::WaitForSeconds(1.f);
  if (player) Utilities::FreezCharacterMovement(player.Get(), true);
}

void LightEmissionBoxPushingTrigger::Bind(engine::ClassBinder<LightEmissionBoxPushingTrigger>& b) {
  using L = LightEmissionBoxPushingTrigger;
  b.Base<TriggerHandler>();
  BindInteractive(b);
  b.Field("directionPoint", &L::directionPoint)
      .Field("lightEmissionBoxHandler", &L::lightEmissionBoxHandler)
      .Field("startPushAnimName", &L::startPushAnimName)
      .Field("stopPushAnimName", &L::stopPushAnimName);
}

}  // namespace game
