/*
 * Empties the drawn links once after each raised refresh; frames in between leave the list alone.
 */
#include "game/Movement/Climbing/DrawLine.h"

namespace game::Climbing {

void DrawLine::Update() {
  if (!refresh) return;
  ConnectedPoints.clear();
  refresh = false;
}

void DrawLine::Bind(engine::ClassBinder<DrawLine>& b) {
  b.Field("ConnectedPoints", &DrawLine::ConnectedPoints).Field("refresh", &DrawLine::refresh);
}

}  // namespace game::Climbing
