/*
 * Registers the settings shared by the vault actions under their member names; derived settings
 * classes take them in through Base<Action>().
 */
#include "game/Movement/Climbing/Action.h"

namespace game::Climbing {

void Action::Bind(engine::ClassBinder<Action>& b) {
  b.Field("clip", &Action::clip)
      .Field("kneeRaycastOrigin", &Action::kneeRaycastOrigin)
      .Field("kneeRaycastLength", &Action::kneeRaycastLength)
      .Field("landOffset", &Action::landOffset)
      .Field("startDelay", &Action::startDelay)
      .Field("layer", &Action::layer)
      .Field("tag", &Action::tag);
}

}  // namespace game::Climbing
