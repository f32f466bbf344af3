/*
 * Copies whether the pulley has input to the enabled state of the rotators, each time DoAction is
 * called.
 */
#include "game/Puzzles/Mechanical/ChairliftRotator.h"

#include "game/Movement/PullyRotatorController.h"

namespace game {

void ChairliftRotator::DoAction() {
  if (!pullyRotatorController) return;
  // The sign is ignored: -0.2 runs the rotators just as 0.2 does.
  bool on = pullyRotatorController->InputVertical != 0.f;
  for (auto& rotator : autoRotators)
    if (rotator) rotator->SetEnabled(on);
}

void ChairliftRotator::Bind(engine::ClassBinder<ChairliftRotator>& b) {
  b.Field("autoRotators", &ChairliftRotator::autoRotators)
      .Field("pullyRotatorController", &ChairliftRotator::pullyRotatorController)
      .Method("DoAction", &ChairliftRotator::DoAction);
}

}  // namespace game
