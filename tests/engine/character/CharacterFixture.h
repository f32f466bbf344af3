/*
 * Builds the hero and its ground in the constructor, then lets a derived test move time by physics
 * steps or seconds and read where the hero's feet are.
 */
#pragma once
// The fixture of the locomotion tests: a floor, one character on it, exact physics steps.
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/CharacterHelpers.h"
#include "tests/support/PhysicsHelpers.h"
#include "tests/support/SimWorld.h"

namespace character_test {

class CharacterFixture : public testing_support::SimWorld {
 protected:
  CharacterFixture() {
    floor = testing_support::MakeBlock("Floor", {0.f, 0.f, 0.f});
    hero = testing_support::MakeCharacter("Hero");
    input = hero->GetComponent<engine::CharacterInput>();
  }

  void Steps(int n) { testing_support::StepPhysics(engine(), n); }
  // Adding half rounds to the nearest step; a quotient of 24.9999 would otherwise lose one and
  // give 24.
  void Seconds(float s) { Steps(static_cast<int>(s / engine::Time::fixedDeltaTime() + 0.5f)); }
  engine::Vector3 feet() const { return hero->transform()->position(); }
  // Horizontal speed over the next `n` steps.
  float MeasureSpeed(int n = 25) {
    // Speed comes from the net move between two points, so a curved walk reads slower than it was.
    // Height is left out, and n must be above zero because it divides.
    engine::Vector3 a = feet();
    Steps(n);
    engine::Vector3 d = feet() - a;
    d.y = 0.f;
    return std::sqrt(d.x * d.x + d.z * d.z) / (static_cast<float>(n) * engine::Time::fixedDeltaTime());
  }

  engine::BoxCollider* floor = nullptr;
  engine::CharacterController* hero = nullptr;
  engine::CharacterInput* input = nullptr;
};

}  // namespace character_test
