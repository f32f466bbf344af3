/*
 * Steps the engine directly and places objects by collider bounds.
 */
#include "tests/support/PhysicsHelpers.h"

#include "engine/core/Transform.h"

namespace testing_support {

void StepPhysics(engine::Engine& engine, int steps) {
  // Frame time equals the fixed step, so no remainder carries over.
  for (int i = 0; i < steps; ++i) engine.Step(engine.time().fixedDeltaTime);
}

void MoveInto(engine::GameObject* obj, const engine::Collider* volume) {
  obj->transform()->SetPosition(volume->bounds().center());
}

}  // namespace testing_support
