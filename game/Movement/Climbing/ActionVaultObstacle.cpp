/*
 * Registers the hand IK settings of the obstacle vault on top of those inherited from Action.
 */
#include "game/Movement/Climbing/ActionVaultObstacle.h"

namespace game::Climbing {

void ActionVaultObstacle::Bind(engine::ClassBinder<ActionVaultObstacle>& b) {
  b.Base<Action>()
      .Field("HandAnimVariableName", &ActionVaultObstacle::HandAnimVariableName)
      .Field("handToIKPositionSpeed", &ActionVaultObstacle::handToIKPositionSpeed);
}

}  // namespace game::Climbing
