/*
 * Each press runs one coroutine that flips the block's state, plays the matching animation and,
 * after a pause, binds the action button to the same coroutine, so presses chain without going
 * through PerformAction again. CanPushBlock holds the state and, despite its name, is true while
 * the block is down.
 */
#include "game/Puzzles/Mechanical/GridBlockHandler.h"

#include "game/Puzzles/Mechanical/CarrySteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void GridBlockHandler::PerformAction(engine::GameObject* player) {
  StartCoroutine(Toggle(engine::Ref<engine::GameObject>(player)));
}

engine::Routine GridBlockHandler::Toggle(engine::Ref<engine::GameObject> player) {
  PuzzleSteps::ShowActionButton(false);
  if (CanPushBlock) {
    if (_gridBlockAnimator) _gridBlockAnimator->SetTrigger(_blockReleaseStirng);
    CanPushBlock = false;
  } else {
    if (_gridBlockAnimator) _gridBlockAnimator->SetTrigger(_blockPushedStirng);
    CanPushBlock = true;
    // Raised after the flag is set, because the grid's check reads CanPushBlock and must already
    // see this block as down. A release raises nothing.
    OnEventTriggered.Invoke();
  }
  co_await engine::WaitForSeconds(kRearmSeconds);
  PuzzleSteps::ShowActionButton(true);
  // The callback outlives this coroutine, so it captures a Ref and tests it before starting the
  // next toggle.
  engine::Ref<GridBlockHandler> self(this);
  CarrySteps::BindActionButton([self, player] {
    if (self) self->StartCoroutine(self->Toggle(player));
  });
}

void GridBlockHandler::Bind(engine::ClassBinder<GridBlockHandler>& b) {
  using T = GridBlockHandler;
  using engine::ContentName;
  b.Base<TriggerHandler>();
  b.Field("_inputAction", &T::_inputAction)
      .Field("_playerSelection", &T::_playerSelection)
      .Field("CanPushBlock", &T::CanPushBlock)
      .Field("_gridBlockAnimator", &T::_gridBlockAnimator)
      .Field("_blockPushedStirng", &T::_blockPushedStirng,
             {.names = ContentName::AnimatorParameter, .of = "_gridBlockAnimator"})
      .Field("_blockReleaseStirng", &T::_blockReleaseStirng,
             {.names = ContentName::AnimatorParameter, .of = "_gridBlockAnimator"})
      .Field("OnEventTriggered", &T::OnEventTriggered);
}

}  // namespace game
