#pragma once
// ProjectileMover: carries an object along an arc from a start point to an end point, the arc
// raised by a height at its middle (a quadratic curve through the midpoint lifted along up).
// Seesaws throw a character with it once; other movers loop: hide at the end, wait, come back at
// the start and fly again over the curve read at the first start. A water-dependent mover runs
// only while the water is frozen and follows the freeze events; at most one loop runs per mover.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class ProjectileMover : public engine::Script {
 public:
  engine::Ref<engine::Transform> transformToMove;
  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> endPoint;
  float projectileHeight = 5.f;
  float travelTime = 1.5f;
  float delayBeforeRestart = 1.f;
  bool isWaterDependent = false;
  bool isSeesawInteraction = false;
  engine::Coroutine movementRoutine;

  void OnEnable() override;
  void OnDisable() override;
  // Starts the loop unless one runs or the water it needs is not frozen.
  void StartMovement();
  // Ends a running loop and hides the thrown object; nothing when none runs.
  void StopMovement();

  // Started by the caller on its own component. Ends quietly when its object or points are gone.
  engine::Routine MoveInArc();

  // The point at t (0..1) of the arc from a to b raised by `height` at its middle.
  static engine::Vector3 ArcPoint(const engine::Vector3& a, const engine::Vector3& b, float height, float t);

  static void Bind(engine::ClassBinder<ProjectileMover>& b);

 private:
  bool FollowsWater() const { return isWaterDependent && !isSeesawInteraction; }
  engine::EventHandle frozen_ = 0, unfrozen_ = 0;
};

}  // namespace game
