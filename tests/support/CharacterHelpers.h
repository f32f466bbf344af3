#pragma once
// Helpers for tests of the character package: level blocks, a ready-made character and exact
// physics steps.
#include <string>

#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace testing_support {

// A static box whose top face is at `top`, centred on (x, z), `size` wide.
engine::BoxCollider* MakeBlock(const std::string& name, const engine::Vector3& topCenter,
                               const engine::Vector3& size = {40.f, 1.f, 40.f});

// A character standing at `feet`: rigid body, a capsule from 0.3 to 1.8 above the feet (radius
// 0.3), a controller and an input component, on layer 8. The motor has woken; it starts on the
// next frame.
engine::CharacterController* MakeCharacter(const std::string& name, const engine::Vector3& feet = {0.f, 0.f, 0.f});

}  // namespace testing_support
