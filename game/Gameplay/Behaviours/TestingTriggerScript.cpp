/*
 * Compares bounding boxes, not exact shapes; both letters are logged when both boxes overlap.
 */
#include "game/Gameplay/Behaviours/TestingTriggerScript.h"

#include "engine/core/Log.h"

namespace game {

void TestingTriggerScript::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  const engine::Bounds box = other->bounds();
  if (a && box.Intersects(a->bounds())) engine::Log::Info("A");
  if (b && box.Intersects(b->bounds())) engine::Log::Info("B");
}

}  // namespace game
