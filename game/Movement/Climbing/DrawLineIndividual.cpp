/*
 * Clears one point's list of drawn neighbours when refresh is raised, then lowers the switch so
 * the next frame does not clear again.
 */
#include "game/Movement/Climbing/DrawLineIndividual.h"

#include "game/Movement/Climbing/Point.h"

namespace game::Climbing {

void DrawLineIndividual::Update() {
  if (!refresh) return;
  ConnectedPoints.clear();
  refresh = false;
}

void DrawLineIndividual::Bind(engine::ClassBinder<DrawLineIndividual>& b) {
  b.Field("ConnectedPoints", &DrawLineIndividual::ConnectedPoints).Field("refresh", &DrawLineIndividual::refresh);
}

}  // namespace game::Climbing
