/*
 * Turns the action and its exit call into one pressed state. Both go through Set, which drives the
 * animator and the glow, stores the flag and last of all asks the handler to look at its buttons
 * again.
 */
#include "game/Puzzles/Mechanical/ButtonTrigger.h"

#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Mechanical/ButtonsWaterHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void ButtonTrigger::Set(bool pressed) {
  // The animator is optional: without one the button still glows, stores its state and reports it.
  if (_animator) _animator->SetTrigger(pressed ? _animatorPlay : _animatorStop);
  Utilities::SetEmissionColor(PuzzleSteps::Renderers(rendererObject), pressed ? newEmissionColor : defaultEmissionColor,
                              emissionIntensity, true);
  isPressed = pressed;
  // Must follow the write to isPressed, because CheckButtons reads that field from the button
  // itself. Called earlier, it would judge the pair by the previous state.
  if (buttonsHandler) buttonsHandler->CheckButtons();
}

void ButtonTrigger::PerformAction(engine::GameObject*) { Set(true); }

void ButtonTrigger::PerformActionOnExit(engine::GameObject*) { Set(false); }

void ButtonTrigger::Bind(engine::ClassBinder<ButtonTrigger>& b) {
  using B = ButtonTrigger;
  using engine::ContentName;
  BindInteractive(b);
  b.Field("rendererObject", &B::rendererObject)
      .Field("newEmissionColor", &B::newEmissionColor)
      .Field("defaultEmissionColor", &B::defaultEmissionColor)
      .Field("emissionIntensity", &B::emissionIntensity)
      .Field("canHandleAnimUsingParams", &B::canHandleAnimUsingParams)
      .Field("_animator", &B::_animator)
      .Field("_animatorPlay", &B::_animatorPlay, {.names = ContentName::AnimatorParameter, .of = "_animator"})
      .Field("_animatorStop", &B::_animatorStop, {.names = ContentName::AnimatorParameter, .of = "_animator"})
      .Field("buttonsHandler", &B::buttonsHandler)
      .Field("isPressed", &B::isPressed);
}

}  // namespace game
