/*
 * Grows the line by moving its second point from the segment's start to its end. Start checks the
 * setup and calls SetPoints, which loads a segment and restarts its clock; Update draws it and
 * calls SetPoints again until the last segment is done.
 */
#include "game/Gameplay/Behaviours/Waypoints.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void Waypoints::Start() {
  currentStartPoint = 0;
  lineRenderer = GetComponent<engine::LineRenderer>();
  bool complete = waypoint.size() >= 2;
  // One unset entry anywhere in the list is enough to reject it.
  for (const auto& w : waypoint) complete = complete && w;
  if (!complete || !lineRenderer) {
    engine::Log::Warning("[Waypoints] '{0}' needs a line renderer and at least two set waypoints; it switches off",
                         name());
    SetEnabled(false);
    return;
  }
  if (lineRenderer->positionCount() < 2) lineRenderer->SetPositionCount(2);
  SetPoints();
}

void Waypoints::SetPoints() {
  // Needs an entry after currentStartPoint; Start and Update check this before they call.
  startMarker = waypoint[static_cast<size_t>(currentStartPoint)];
  endMarker = waypoint[static_cast<size_t>(currentStartPoint) + 1];
  startTime = engine::Time::time();
  journeyLength = engine::Vec3::Distance(startMarker->position(), endMarker->position());
}

void Waypoints::Update() {
  if (!startMarker || !endMarker || !lineRenderer) return;
  // A segment of no length is drawn whole at once.
  const float f = journeyLength > 0.f ? (engine::Time::time() - startTime) * speed / journeyLength : 1.f;
  // With length 4 and speed 2, f is 0.5 after one second. Marker positions are read afresh each
  // frame, while journeyLength stays as SetPoints measured it.
  const engine::Vector3 from = startMarker->position();
  lineRenderer->SetPosition(0, from);
  lineRenderer->SetPosition(1, engine::Vec3::Lerp(from, endMarker->position(), engine::Mathf::Clamp01(f)));
  if (f < 1.f) return;
  // With three waypoints, index 0 moves on to 1, and at 1 the test 3 < 3 ends the line.
  if (currentStartPoint + 2 < static_cast<int>(waypoint.size())) {
    ++currentStartPoint;
    SetPoints();
    return;
  }
  lineRenderer->SetEnabled(false);
  SetEnabled(false);
}

void Waypoints::Bind(engine::ClassBinder<Waypoints>& b) {
  b.Field("waypoint", &Waypoints::waypoint)
      .Field("speed", &Waypoints::speed)
      .Method("SetPoints", &Waypoints::SetPoints);
}

}  // namespace game
