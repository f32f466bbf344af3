/*
 * Checks that single rays and line casts are recorded in a caller's vector while one is set, with
 * direction, length, mask and trigger choice as the query resolved them.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/support/CharacterHelpers.h"
#include "tests/support/SimWorld.h"

namespace {

class RayLog : public testing_support::SimWorld {};

TEST_F(RayLog, EverySingleRayIsLoggedAsAskedWhileALogIsSet) {
  testing_support::MakeBlock("Floor", {0.f, 0.f, 0.f});
  std::vector<engine::RayQuery> log;
  engine::Physics::SetRayLog(&log);
  engine::RayHit hit;
  EXPECT_TRUE(engine::Physics::Raycast({0.f, 1.f, 0.f}, {0.f, -2.f, 0.f}, hit, 3.f, 5, engine::QueryTriggerInteraction::Ignore));
  engine::Physics::Linecast({0.f, 1.f, 0.f}, {0.f, 1.f, 4.f});
  // The log is a local vector that queries write to, so it is detached before it goes away. The
  // ray after this must leave no entry.
  engine::Physics::SetRayLog(nullptr);
  engine::Physics::Raycast({0.f, 1.f, 0.f}, {0.f, -1.f, 0.f});
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(engine::Vec3::Equal(log[0].direction, {0.f, -1.f, 0.f})) << "normalised";
  EXPECT_FLOAT_EQ(log[0].maxDistance, 3.f);
  EXPECT_EQ(log[0].layerMask, 5);
  EXPECT_FALSE(log[0].hitTriggers);
  // A line cast is recorded as a ray whose length is the distance between its ends.
  EXPECT_FLOAT_EQ(log[1].maxDistance, 4.f);
  EXPECT_TRUE(log[1].hitTriggers) << "the global setting";
}

}  // namespace
