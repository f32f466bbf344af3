/*
 * Checks how rigid bodies answer to forces, gravity, drag, constraints, sleep and direct moves.
 * Each test makes bodies through the fixture, sets them up, advances the world with Steps and then
 * reads transforms and velocities. The expected numbers rest on a fixed step of 0.02 s and on
 * velocity being updated before position. Two parameterised suites run one body through a table of
 * constraint flags and force modes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {

namespace {

class Bodies : public physics_test::PhysicsFixture {
 protected:
  // A free unit box without gravity.
  Rigidbody* FreeBox(const Vector3& at = {0, 0, 0}) {
    // The second argument says whether the body is kinematic. Angular drag is zeroed so that spin
    // comes from the torques and velocities a test applies and nothing else.
    auto* rb = Body(Box("Box", at), false);
    rb->SetAngularDrag(0);
    return rb;
  }
};

// `flags` is the bit mask handed to the body. `move` and `turn` tell, in x, y, z order, which axes
// must still be free under it.
struct ConstraintCase {
  const char* name;
  int flags;
  bool move[3];
  bool turn[3];
};

class Constraints : public Bodies, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(Constraints, FreezeExactlyTheFlaggedAxes) {
  const ConstraintCase& c = GetParam();
  Rigidbody* rb = FreeBox();
  rb->SetConstraints(c.flags);
  rb->SetVelocity({1, 1, 1});
  rb->SetAngularVelocity({1, 1, 1});
  // Ten steps are 0.2 s, so a free axis at speed 1 moves 0.2, well over the 0.1 threshold below.
  Steps(10);
  Vector3 p = rb->transform()->position(), w = rb->angularVelocity();
  for (int i = 0; i < 3; ++i) {
    // Comparing two booleans checks both ways: a frozen axis that moves fails, and so does a free
    // one that stands still.
    EXPECT_EQ(std::abs(p[i]) > 0.1f, c.move[i]) << c.name << " position axis " << i;
    EXPECT_EQ(std::abs(w[i]) > 0.1f, c.turn[i]) << c.name << " rotation axis " << i;
  }
  // One free axis is enough to turn the body, so the rotation stays at identity only when all
  // three are frozen.
  bool anyTurn = c.turn[0] || c.turn[1] || c.turn[2];
  EXPECT_EQ(Quat::Equal(rb->transform()->rotation(), Quat::Identity), !anyTurn) << c.name;
}

// Bits 2, 4 and 8 freeze position on x, y and z; 16, 32 and 64 freeze rotation. In two's
// complement -15 has every bit set except 2, 4 and 8, so it freezes rotation, leaves position free
// and carries unrelated high bits that must do no harm. The case names become test names, so they
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Constraints,
    ::testing::Values(
        ConstraintCase{"None", RigidbodyConstraints::None, {true, true, true}, {true, true, true}},
        ConstraintCase{"PositionX", 2, {false, true, true}, {true, true, true}},
        ConstraintCase{"PositionY", 4, {true, false, true}, {true, true, true}},
        ConstraintCase{"PositionZ", 8, {true, true, false}, {true, true, true}},
        ConstraintCase{"RotationX", 16, {true, true, true}, {false, true, true}},
        ConstraintCase{"RotationYZ", 32 | 64, {true, true, true}, {true, false, false}},
        ConstraintCase{"RotationFrozenPositionFree", -15, {true, true, true}, {false, false, false}},
        ConstraintCase{"FreezePosition", RigidbodyConstraints::FreezePosition, {false, false, false}, {true, true, true}},
        ConstraintCase{"FreezeAll", RigidbodyConstraints::FreezeAll, {false, false, false}, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, AFrozenHeightHoldsAgainstGravity) {
  Rigidbody* rb = FreeBox({0, 3, 0});
  // FreeBox makes bodies without gravity, so it has to be turned on for the constraint to have
  // something to hold against.
  rb->SetUseGravity(true);
  rb->SetConstraints(RigidbodyConstraints::FreezePositionY);
  Steps(20);
  EXPECT_FLOAT_EQ(rb->transform()->position().y, 3.f);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float linear;   // velocity after one step of a 2 kg unit box pushed by 10
  float angular;  // spin after one step when twisted by 10 (inertia 1/3)
};

class ForceModes : public Bodies, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ScaleByMassAndStepAsTheModeSays) {
  Rigidbody* rb = FreeBox();
  rb->SetMass(2);
  rb->AddForce({10, 0, 0}, GetParam().mode);
  rb->AddTorque({0, 10, 0}, GetParam().mode);
  Steps();
  EXPECT_NEAR(rb->velocity().x, GetParam().linear, 1e-3f);
  EXPECT_NEAR(rb->angularVelocity().y, GetParam().angular, 1e-2f);
  // No force is added before this step. The velocity must stay as it was, neither growing from a
  // force that lingers nor fading.
  Steps();
  EXPECT_NEAR(rb->velocity().x, GetParam().linear, 1e-3f) << "forces last one step";
}

// Force gives 10 / 2 * 0.02 = 0.1 and a spin of 10 / (1/3) * 0.02 = 0.6. Acceleration leaves out
// mass and inertia: 10 * 0.02 = 0.2. Impulse leaves out the time: 10 / 2 = 5 and 10 / (1/3) = 30.
// VelocityChange leaves out both and adds the full 10.
INSTANTIATE_TEST_SUITE_P(Cases, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.1f, 0.6f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.2f, 0.2f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 5.f, 30.f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.f, 10.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, FallUnderTheWorldsGravityUnlessTheyOptOut) {
  Physics::SetGravity({0, -20, 0});
  Rigidbody* falling = FreeBox({0, 0, 0});
  falling->SetUseGravity(true);
  Rigidbody* floating = FreeBox({5, 0, 0});
  Steps(10);
  EXPECT_NEAR(falling->velocity().y, -4.f, 1e-4f);
  // Each step moves by the velocity just updated, so the steps add up to 1 + 2 + ... + 10 = 55
  // units of g * dt * dt, or -0.44 m. The smooth formula would give -0.4.
  EXPECT_NEAR(falling->transform()->position().y, -20.f * 0.02f * 0.02f * 55.f, 1e-3f);
  EXPECT_EQ(floating->transform()->position(), Vector3(5, 0, 0));
  EXPECT_EQ(Physics::gravity(), Vector3(0, -20, 0));
}

TEST_F(Bodies, DragSlowsByItsFactorEachStep) {
  Rigidbody* rb = FreeBox();
  rb->SetDrag(5);
  rb->SetVelocity({1, 0, 0});
  Steps();
  // Drag divides by 1 + drag * dt, giving 1 / 1.1 = 0.909. Multiplying by 1 - drag * dt would give
  // 0.9 and fail.
  EXPECT_NEAR(rb->velocity().x, 1.f / (1.f + 5.f * 0.02f), 1e-5f);
}

TEST_F(Bodies, KinematicMovePositionArrivesAtTheStepAndPushesWhatItMeets) {
  Rigidbody* paddle = Body(Box("Paddle", {0, 0, 0}), true);
  Rigidbody* crate = FreeBox({2, 0, 0});
  paddle->MovePosition({0.1f, 0, 0});
  paddle->MoveRotation(Quat::Euler(0, 10, 0));
  // The move is only a target until the next step, so the transform has not changed yet.
  EXPECT_EQ(paddle->transform()->position(), Vector3(0, 0, 0));
  Steps();
  EXPECT_EQ(paddle->transform()->position(), Vector3(0.1f, 0, 0));
  EXPECT_TRUE(Quat::Equal(paddle->transform()->rotation(), Quat::Euler(0, 10, 0)));
  paddle->MoveRotation(Quat::Identity);
  // The first move already reached 0.1, so this goes on from 0.2. Advancing 0.1 m per step is 5
  // m/s, and the paddle meets the crate after closing the 1 m between their faces.
  for (int i = 2; i <= 30; ++i) {
    paddle->MovePosition({0.1f * i, 0, 0});
    Steps();
  }
  EXPECT_NEAR(paddle->transform()->position().x, 3.f, 1e-5f);
  // The paddle's front face ends at 3.5, which puts a crate pushed ahead of it near 4 or beyond.
  EXPECT_GT(crate->transform()->position().x, 3.4f);
  EXPECT_GT(crate->velocity().x, 1.f);
}

TEST_F(Bodies, KinematicBodiesIgnoreGravityAndForcesUntilMadeDynamic) {
  Rigidbody* rb = Body(Box("Lift", {0, 0, 0}), true);
  rb->SetUseGravity(true);
  // The impulse must be dropped and not saved up: x is still 0 after the body has become dynamic.
  rb->AddForce({100, 0, 0}, ForceMode::Impulse);
  Steps(10);
  EXPECT_EQ(rb->transform()->position(), Vector3(0, 0, 0));
  rb->SetIsKinematic(false);
  Steps(10);
  EXPECT_LT(rb->transform()->position().y, -0.1f);
  EXPECT_NEAR(rb->transform()->position().x, 0.f, 1e-5f);
}

TEST_F(Bodies, ATeleportedBodyGoesOnFromItsNewPlace) {
  Rigidbody* rb = FreeBox();
  rb->SetVelocity({1, 0, 0});
  Steps();
  // Writing the transform moves the body but keeps its velocity. The next step adds 0.02 to 10;
  // going on from the old place would give 0.04.
  rb->transform()->SetPosition({10, 0, 0});
  Steps();
  EXPECT_NEAR(rb->transform()->position().x, 10.02f, 1e-4f);
}

TEST_F(Bodies, SleepHoldsABodyUntilAForceWakesIt) {
  Rigidbody* rb = FreeBox();
  rb->SetVelocity({1, 0, 0});
  // Sleeping also clears the velocity, so the body does not resume its old motion when it wakes.
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(rb->velocity(), Vector3(0, 0, 0));
  Steps(3);
  EXPECT_EQ(rb->transform()->position(), Vector3(0, 0, 0));
  rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  // The force wakes the body at once, before any step has run.
  EXPECT_FALSE(rb->IsSleeping());
  Steps();
  EXPECT_NEAR(rb->transform()->position().x, 0.02f, 1e-5f);
}

TEST_F(Bodies, AddingAndDestroyingABodyTurnsAColliderDynamicAndBackToStatic) {
  // A collider without a body is static and hangs where it is put.
  auto* block = Box("Block", {0, 5, 0});
  Steps(5);
  EXPECT_EQ(block->transform()->position(), Vector3(0, 5, 0));
  // Added directly and not through FreeBox, so this body has gravity on and falls.
  auto* rb = block->gameObject()->AddComponent<Rigidbody>();
  EXPECT_EQ(block->attachedRigidbody(), rb);
  Steps(5);
  float y = block->transform()->position().y;
  EXPECT_LT(y, 5.f);
  // Takes effect before the next step, so the block must stay at exactly the height it had
  // reached.
  Object::DestroyImmediate(rb);
  Steps(5);
  EXPECT_EQ(block->transform()->position().y, y);
  EXPECT_EQ(block->attachedRigidbody(), nullptr);
}

TEST_F(Bodies, AMovingBodyCarriesItsChildCollidersInQueries) {
  Rigidbody* cart = FreeBox({0, 0, 0});
  // The lamp has no body of its own. As a child of the cart its collider moves with the cart's
  // body.
  Ball("Lamp", {0, 2, 0}, 0.25f, false, cart->transform());
  cart->SetVelocity({0, 0, 5});
  Steps(10);
  RayHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 2, -5}, {0, 0, 1}, hit, 20));
  EXPECT_EQ(hit.collider->name(), "Lamp");
  // The cart moves 5 * 0.2 = 1 m, so the ray from z = -5 meets the 0.25 m ball at 5.75. A collider
  // left behind would be hit at 4.75.
  EXPECT_NEAR(hit.distance, 5.f + 1.f - 0.25f, 1e-3f);
}

}  // namespace

}  // namespace engine
