/*
 * Reacts to trigger contact with colliders tagged "Counter" and copies their CountNumber into one
 * of two followers, chosen by isFirstTransform. If the marker component or the follower owner is
 * missing, nothing changes.
 */
#include "game/Puzzles/Mechanical/AngleDeductor.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/Movement/RotateOrMoveWithPushingObject.h"
#include "game/Puzzles/Mechanical/CountIndex.h"

namespace game {

void AngleDeductor::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  engine::Log::Info(other->gameObject()->name());
  if (!other->CompareTag("Counter")) return;
  engine::Log::Info("Counter Trigger");
  auto* marker = other->GetComponent<CountIndex>();
  if (!marker || !rotateOrMoveWithPushingObject) return;
  // Has to be a reference, or the write below would land in a copy. The number replaces the old
  // angle: 45 after 90 gives 45, not 135.
  auto& follower = isFirstTransform ? rotateOrMoveWithPushingObject->firstTransformObject
                                    : rotateOrMoveWithPushingObject->secondTransformObject;
  follower.RotateLimitProperties.RotationAngle = static_cast<float>(marker->CountNumber);
}

void AngleDeductor::Bind(engine::ClassBinder<AngleDeductor>& b) {
  b.Field("rotateOrMoveWithPushingObject", &AngleDeductor::rotateOrMoveWithPushingObject)
      .Field("isFirstTransform", &AngleDeductor::isFirstTransform);
}

}  // namespace game
