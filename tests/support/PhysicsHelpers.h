#pragma once
// Helpers for tests that drive physics: exact physics steps and moving objects into volumes.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace testing_support {

// Runs `steps` frames of one fixed step each, so that exactly `steps` physics steps run.
void StepPhysics(engine::Engine& engine, int steps = 1);

// Places `obj` so that its position is the centre of `volume`'s world bounds.
void MoveInto(engine::GameObject* obj, const engine::Collider* volume);

}  // namespace testing_support
