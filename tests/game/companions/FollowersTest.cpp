// The target follower and the camera-hold volume.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Companions/TargetFollower.h"
#include "game/Gameplay/Companions/TriggerCheck.h"
#include "tests/game/gameplay/GameplayWorld.h"
#include "tests/support/PhysicsHelpers.h"

namespace {

using game::AppConstant;

// Drives two companion components through simulated frames and checks where they leave the world.
// The follower tests set its fields while its object is still inactive and then activate it, so
// its first frame runs with the values under test. The camera-hold tests move the second player's
// body into and out of a trigger box, and read the result from the gameplay camera and two static
// AppConstant flags.
class Follower : public testing_support::SimWorld {
 protected:
  Follower() {
    target = Create("Target")->transform();
    target->SetPosition({2.f, 1.f, 3.f});
    auto* go = Create("Follower");
    go->SetActive(false);
    follower = go->AddComponent<game::TargetFollower>();
    follower->target = target;
  }
  engine::Vector3 At() const { return follower->transform()->position(); }

  engine::Transform* target = nullptr;
  game::TargetFollower* follower = nullptr;
};

TEST_F(Follower, PlainModeHoldsTheFixedHeightAboveTheTargetsGroundPoint) {
  follower->yAxis = 4.f;
  follower->offset = {0.5f, 7.5f, -1.f};
  follower->gameObject()->SetActive(true);
  Step();
  // x is 2 + 0.5 and z is 3 - 1, while y is yAxis itself; adding the offset's 7.5 to the target's
  // y would give 8.5.
  EXPECT_TRUE(engine::Vec3::Equal(At(), {2.5f, 4.f, 2.f}));
  target->SetPosition({-1.f, 9.f, 0.f});
  Step();
  EXPECT_TRUE(engine::Vec3::Equal(At(), {-0.5f, 4.f, -1.f})) << "the offset's height is not used";
}

TEST_F(Follower, DelayedModeCountsRealTimeOnlyInFramesAtFullSpeed) {
  follower->isInstantiateWork = true;
  follower->delay = 1.f;
  follower->lerpSpeed = 2.f;
  follower->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(follower->isFollowing);
  engine::Time::SetTimeScale(0.5f);
  // Two seconds are twice the delay, so a timer that also counted slowed frames in real time would
  // have let the follower go by now.
  RunFor(2.0);
  EXPECT_TRUE(engine::Vec3::Equal(At(), {0.f, 0.f, 0.f})) << "slowed frames do not count";
  engine::Time::SetTimeScale(1.f);
  // The first full-speed frame and these 0.9 s stay under the delay of 1 s; the next 0.2 s take
  // the count to about 1.1 and the glide begins.
  RunFor(0.9);
  EXPECT_TRUE(engine::Vec3::Equal(At(), {0.f, 0.f, 0.f}));
  RunFor(0.2);
  EXPECT_GT(At().x, 0.f);
  RunFor(5.0);
  EXPECT_NEAR(engine::Vec3::Distance(At(), target->position()), 0.f, 1e-3f);
}

TEST_F(Follower, ClearingTheDelayedModeEndsTheGlide) {
  follower->isInstantiateWork = true;
  follower->gameObject()->SetActive(true);
  RunFor(0.5);
  ASSERT_TRUE(follower->isFollowing);
  follower->isInstantiateWork = false;
  Step();
  EXPECT_FALSE(follower->isFollowing);
}

// The camera hold.
class CameraHold : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    auto* go = Create("CameraHold");
    // With edges of 2 the box reaches from z 9 to z 11, so the origin, where the player is put
    // later, is well outside it.
    go->transform()->SetPosition({0.f, 1.f, 10.f});
    volume = go->AddComponent<engine::BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetSize({2.f, 2.f, 2.f});
    go->AddComponent<game::TriggerCheck>();
  }
  engine::BoxCollider* volume = nullptr;
};

struct HoldCase {
  const char* name;
  bool* flag;  // the flag it marks, or none
};

class CameraHoldByName : public CameraHold, public testing::WithParamInterface<HoldCase> {};

TEST_P(CameraHoldByName, MarksTheCharacterByNameAndHoldsTheCameraWhileInside) {
  const HoldCase& c = GetParam();
  p2->gameObject()->SetName(c.name);
  p2->gameObject()->SetTag("Player");
  testing_support::MoveInto(p2->gameObject(), volume);
  testing_support::StepPhysics(engine(), 2);
  EXPECT_TRUE(camera->isFrozen());
  // For the Guest the pointer is null and both comparisons give false, so neither flag may be set
  // although the camera is frozen.
  EXPECT_EQ(AppConstant::IsMaleTriggerInSnapCamera, c.flag == &AppConstant::IsMaleTriggerInSnapCamera);
  EXPECT_EQ(AppConstant::IsFemaleTriggerInSnapCamera, c.flag == &AppConstant::IsFemaleTriggerInSnapCamera);
  p2->transform()->SetPosition({0.f, 0.f, 0.f});
  testing_support::StepPhysics(engine(), 2);
  EXPECT_FALSE(camera->isFrozen());
  EXPECT_FALSE(AppConstant::IsMaleTriggerInSnapCamera);
  EXPECT_FALSE(AppConstant::IsFemaleTriggerInSnapCamera);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraHoldByName,
                         testing::Values(HoldCase{"Male Player", &AppConstant::IsMaleTriggerInSnapCamera},
                                         HoldCase{"Female Player", &AppConstant::IsFemaleTriggerInSnapCamera},
                                         HoldCase{"Guest", nullptr}),
                         [](const testing::TestParamInfo<HoldCase>& i) {
                           // Index 0 has to stay the male case, since the name is picked by
                           // position and any other case with a flag is called Female.
                           return std::string(i.param.flag ? (i.index == 0 ? "Male" : "Female") : "Other");
                         });

// The name alone would mark the male flag, so the tag has to decide before the name counts.
TEST_F(CameraHold, ABodyNotTaggedPlayerChangesNothing) {
  p2->gameObject()->SetName("Male Player");
  p2->gameObject()->SetTag("Untagged");
  testing_support::MoveInto(p2->gameObject(), volume);
  testing_support::StepPhysics(engine(), 2);
  EXPECT_FALSE(camera->isFrozen());
  EXPECT_FALSE(AppConstant::IsMaleTriggerInSnapCamera);
}

}  // namespace
