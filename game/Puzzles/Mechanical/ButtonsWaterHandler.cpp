/*
 * Judges the pair afresh on each CheckButtons call and uses actionDone as a latch, so repeated
 * calls during one joint press switch the water on once.
 */
#include "game/Puzzles/Mechanical/ButtonsWaterHandler.h"

#include "game/Puzzles/Mechanical/ButtonTrigger.h"

namespace game {

void ButtonsWaterHandler::CheckButtons() {
  // An unset button counts as not pressed, so a pair with a missing reference never fires from
  // here.
  bool both = button1 && button2 && button1->isPressed && button2->isPressed;
  if (!both) {
    actionDone = false;
    return;
  }
  if (actionDone) return;
  actionDone = true;
  PerformAction();
}

void ButtonsWaterHandler::PerformAction() {
  for (auto& water : waterObjects)
    if (water) water->SetActive(true);
}

void ButtonsWaterHandler::Bind(engine::ClassBinder<ButtonsWaterHandler>& b) {
  using W = ButtonsWaterHandler;
  b.Field("button1", &W::button1)
      .Field("button2", &W::button2)
      .Field("waterObjects", &W::waterObjects)
      .Field("actionDone", &W::actionDone)
      .Method("CheckButtons", &W::CheckButtons)
      .Method("PerformAction", &W::PerformAction);
}

}  // namespace game
