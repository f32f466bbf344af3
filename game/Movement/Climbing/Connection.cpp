/*
 * Exposes both ends of a link to reflection, under the same names as the members.
 */
#include "game/Movement/Climbing/Connection.h"

#include "game/Movement/Climbing/Point.h"

namespace game::Climbing {

void Connection::Bind(engine::ClassBinder<Connection>& b) {
  b.Field("target1", &Connection::target1).Field("target2", &Connection::target2);
}

}  // namespace game::Climbing
