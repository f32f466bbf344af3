/*
 * Samples the line's current points each frame with short rays and latches the first hit on the
 * "Wall" layer in isDetect. Awake must have found the LineRenderer, or Update returns at once.
 */
#include "game/Puzzles/Light/LineCollisionDetector.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ProjectSettings.h"

namespace game {

void LineCollisionDetector::Awake() { lineRenderer = GetComponent<engine::LineRenderer>(); }

void LineCollisionDetector::Update() {
  if (!lineRenderer || lineRenderer->positionCount() <= 1) return;
  const int wall = engine::LayerMask::NameToLayer("Wall");
  const auto& points = lineRenderer->GetPositions();
  for (size_t s = 0; s + 1 < points.size(); ++s) {
    const engine::Vector3 a = points[s], b = points[s + 1];
    const engine::Vector3 along = b - a;
    // A segment 1.2 long gives ceil(2.4) = 3, so four rays start at t = 0, 1/3, 2/3 and 1, which
    // is 0.4 apart. A zero-length segment gives n = 0 and a single pass, where t is set to 0
    // instead of dividing by zero.
    const int n = static_cast<int>(std::ceil(2.f * engine::Vec3::Magnitude(along)));
    for (int i = 0; i <= n; ++i) {
      const float t = n > 0 ? engine::Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(n)) : 0.f;
      engine::RayHit hit;
      if (!engine::Physics::Raycast(a + along * t, along, hit, 0.5f)) continue;
      engine::GameObject* struck = hit.collider ? hit.collider->gameObject() : nullptr;
      // A negative index means no usable layer, so nothing matches.
      if (struck && wall >= 0 && struck->layer() == wall) OnObstacleDetected(struck);
    }
  }
}

void LineCollisionDetector::OnObstacleDetected(engine::GameObject* object) {
  if (isDetect) return;
  isDetect = true;
  StartCoroutine(DoWorkOnPuzzleCompletion(engine::Ref<engine::GameObject>(object)));
}

engine::Routine LineCollisionDetector::DoWorkOnPuzzleCompletion(engine::Ref<engine::GameObject>) {
  co_await engine::WaitForSeconds(1.f);
}

void LineCollisionDetector::Bind(engine::ClassBinder<LineCollisionDetector>& b) {
  b.Field("isDetect", &LineCollisionDetector::isDetect);
}

}  // namespace game
