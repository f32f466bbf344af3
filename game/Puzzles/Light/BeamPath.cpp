/*
 * Rewrites a line renderer's points in place and mirrors them into an optional list; Restart and
 * Append handle a null line or list independently.
 */
#include "game/Puzzles/Light/BeamPath.h"

namespace game {

void BeamPath::Restart(engine::LineRenderer* line, const engine::Vector3& start, std::vector<engine::Vector3>* points) {
  if (points) {
    points->clear();
    points->push_back(start);
  }
  if (!line) return;
  line->SetPositionCount(1);
  line->SetPosition(0, start);
}

void BeamPath::Append(engine::LineRenderer* line, const engine::Vector3& p, std::vector<engine::Vector3>* points) {
  if (points) points->push_back(p);
  if (!line) return;
  // The old count is the new point's index: after Restart it is 1, so the first Append writes
  // index 1.
  const int n = line->positionCount();
  line->SetPositionCount(n + 1);
  line->SetPosition(n, p);
}

void BeamPath::DrawLink(engine::LineRenderer* line, const engine::Vector3& a, const engine::Vector3& b) {
  if (!line) return;
  line->SetEnabled(true);
  if (line->positionCount() != 2) line->SetPositionCount(2);
  line->SetPosition(0, a);
  line->SetPosition(1, b);
}

}  // namespace game
