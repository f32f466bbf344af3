#pragma once
// LineCollisionDetector: watches a drawn line for a crossing of a "Wall"-layer collider, sampling
// rays along each segment every half unit; the first crossing is noted once.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/LineRenderer.h"

namespace game {

class LineCollisionDetector : public engine::Script {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  bool isDetect = false;

  void Awake() override;
  void Update() override;
  void OnObstacleDetected(engine::GameObject* object);
  engine::Routine DoWorkOnPuzzleCompletion(engine::Ref<engine::GameObject> object);

  static void Bind(engine::ClassBinder<LineCollisionDetector>& b);
};

}  // namespace game
