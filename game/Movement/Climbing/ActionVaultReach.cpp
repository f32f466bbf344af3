/*
 * Registers the height limits and hand IK variable of the reach on top of Action's settings.
 */
#include "game/Movement/Climbing/ActionVaultReach.h"

namespace game::Climbing {

void ActionVaultReach::Bind(engine::ClassBinder<ActionVaultReach>& b) {
  b.Base<Action>()
      .Field("midHeight", &ActionVaultReach::midHeight)
      .Field("maxHeight", &ActionVaultReach::maxHeight)
      .Field("HandAnimVariableName", &ActionVaultReach::HandAnimVariableName);
}

}  // namespace game::Climbing
