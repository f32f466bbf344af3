#pragma once
// Waypoints: draws a guide line along its waypoints one segment at a time, each growing from its
// start at `speed` units a second; after the last segment the line and the component switch off.
// Fewer than two waypoints draw nothing: a warning, and the component switches itself off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/LineRenderer.h"

namespace game {

class Waypoints : public engine::Script {
 public:
  std::vector<engine::Ref<engine::Transform>> waypoint;
  float speed = 2.f;
  engine::Ref<engine::Transform> startMarker;
  engine::Ref<engine::Transform> endMarker;
  float startTime = 0.f;
  float journeyLength = 1.f;
  int currentStartPoint = 0;
  engine::Ref<engine::LineRenderer> lineRenderer;

  void Start() override;
  void Update() override;
  void SetPoints();

  static void Bind(engine::ClassBinder<Waypoints>& b);
};

}  // namespace game
