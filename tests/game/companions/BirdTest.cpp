// The companion bird on its navigation agent, and the flying follower.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/character/NavAgent.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Companions/BirdFollow.h"
#include "game/Gameplay/Companions/NavmeshFollow.h"
#include "tests/game/gameplay/GameplayWorld.h"
#include "tests/support/PhysicsHelpers.h"

namespace {

using game::AppConstant;

// No transition leads into RuningAnim, so the bird's code has to start that state itself. The way
// back needs the RuningStop trigger and has duration 0, so Idle is reached without a blend. Idle
// has no transition that takes the trigger, so one set there stays set.
constexpr const char* kBirdController = R"({
  "parameters": [{"name": "RuningStop", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "RuningAnim", "length": 0.5, "loop": true, "transitions": [
      {"to": "Idle", "duration": 0, "conditions": [{"parameter": "RuningStop", "mode": "If"}]}]}]}]})";

// Builds a bird with its agent, animator, trail and target around the shared gameplay world. The
// agent's speed is 0 unless a test raises it, so distances are set by moving the target.
class Bird : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    testing_support::MakeBlock("Ground", {0.f, 0.f, 0.f});
    auto* go = Create("Bird");
    // Kept inactive while components and fields are filled in, so that start-up code runs only
    // after activation, with the links in place.
    go->SetActive(false);
    agent = go->AddComponent<engine::NavAgent>();
    agent->SetStoppingDistance(1.5f);
    agent->SetHeight(2.f);
    agent->SetSpeed(0.f);  // stands, so each case reads one distance
    animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromText(kBirdController, "Bird"));
    bird = go->AddComponent<game::NavmeshFollow>();
    bird->IsPlayer = true;
    trail = Create("Trail", go->transform());
    trail->SetActive(false);
    bird->trailParticles = trail;
    target = Create("Target")->transform();
    bird->Target = target;
    players->BirdNavMeshFollwer = bird;
    go->SetActive(true);
    Step();
  }

  std::string State() const { return animator->GetCurrentState(0).name; }

  engine::NavAgent* agent = nullptr;
  engine::Animator* animator = nullptr;
  game::NavmeshFollow* bird = nullptr;
  engine::GameObject* trail = nullptr;
  engine::Transform* target = nullptr;
};

TEST_F(Bird, SendsItsAgentToTheTargetAtStart) {
  EXPECT_EQ(bird->_agent.Get(), agent);
  EXPECT_TRUE(engine::Vec3::Equal(agent->destination(), target->position()));
}

// Target offsets for a bird standing at the origin with a stopping distance of 1.5 and an agent
// height of 2. inAction is the global flag for a character busy with an interaction.
struct FollowCase {
  const char* what;
  float distance;
  float height;
  bool inAction;
  bool runs;
};

class BirdFollowMode : public Bird, public testing::WithParamInterface<FollowCase> {};

TEST_P(BirdFollowMode, RunsOrStopsByDistanceHeightAndInteraction) {
  const FollowCase& c = GetParam();
  target->SetPosition({c.distance, c.height, 0.f});
  AppConstant::IsPlayerInAction = c.inAction;
  // The follow decision is made in the physics step; the frame after it only lets the animator
  // catch up.
  testing_support::StepPhysics(engine(), 1);
  Step();  // the animator takes the request at its next update
  EXPECT_TRUE(engine::Vec3::Equal(agent->destination(), target->position()));
  EXPECT_EQ(agent->isStopped(), !c.runs);
  if (c.runs) {
    EXPECT_EQ(State(), "RuningAnim");
  } else {
    EXPECT_EQ(State(), "Idle");
    // The trigger is still set because the animator was in Idle, where no transition consumes it.
    EXPECT_TRUE(animator->GetBool("RuningStop"));
  }
}

// Both limits are tested at equality. At a distance of exactly 1.5 the bird stops, while at a
// height of exactly 2 it still runs. The 2.5 height case is also 3 away sideways, so it is the
// height and not the distance that stops it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BirdFollowMode,
    testing::Values(FollowCase{"far_and_level", 3.f, 0.f, false, true},
                    FollowCase{"within_stopping_distance", 1.f, 0.f, false, false},
                    FollowCase{"at_stopping_distance", 1.5f, 0.f, false, false},
                    FollowCase{"at_the_agents_height", 3.f, 2.f, false, true},
                    FollowCase{"above_the_agents_height", 3.f, 2.5f, false, false},
                    FollowCase{"character_in_an_interaction", 3.f, 0.f, true, false}),
    [](const testing::TestParamInfo<FollowCase>& i) { return std::string(i.param.what); });

TEST_F(Bird, RunningThenCloseStopsThroughTheStopTrigger) {
  target->SetPosition({3.f, 0.f, 0.f});
  testing_support::StepPhysics(engine(), 1);
  Step();
  // The stop below means something only if the bird was really running first.
  ASSERT_EQ(State(), "RuningAnim");
  target->SetPosition({0.5f, 0.f, 0.f});
  testing_support::StepPhysics(engine(), 1);
  Step();
  EXPECT_EQ(State(), "Idle");
  EXPECT_TRUE(agent->isStopped());
}

TEST_F(Bird, FollowsWithoutAnimatingWhenNotAPlayersBird) {
  bird->IsPlayer = false;
  target->SetPosition({3.f, 0.f, 0.f});
  testing_support::StepPhysics(engine(), 2);
  // The destination follows even with IsPlayer off; only the animator is left alone, in both its
  // state and its trigger.
  EXPECT_TRUE(engine::Vec3::Equal(agent->destination(), target->position()));
  EXPECT_EQ(State(), "Idle");
  EXPECT_FALSE(animator->GetBool("RuningStop"));
}

TEST_F(Bird, StandsStillWhileTheExitDoorIsInUse) {
  AppConstant::IsLevelCompletorButton = true;
  // Taken before the target moves. The destination must still equal it after three physics steps,
  // so the agent was sent nowhere new.
  const engine::Vector3 before = agent->destination();
  target->SetPosition({4.f, 0.f, 0.f});
  testing_support::StepPhysics(engine(), 3);
  EXPECT_TRUE(engine::Vec3::Equal(agent->destination(), before));
  EXPECT_EQ(State(), "Idle");
  EXPECT_FALSE(animator->GetBool("RuningStop"));
}

TEST_F(Bird, CirclesInsideItsStoppingDistanceAndReturnsToTheControlledCharacter3sLater) {
  StartLevel();
  // Starting the level points the bird at the controlled character, so the test's own target has
  // to be set again afterwards.
  bird->Target = target;
  bird->isMoveTowardTheHintSystem = true;
  agent->SetIsStopped(false);  // as a bird placed in this mode starts; follow mode had stopped it
  agent->SetSpeed(3.f);
  agent->SetStoppingDistance(0.5f);
  // 6 units at speed 3 take about two seconds, well within the 5 second limit of the wait below.
  target->SetPosition({0.f, 0.f, 6.f});
  testing_support::StepPhysics(engine(), 1);
  EXPECT_TRUE(trail->activeSelf()) << "the trail shows on the way";
  EXPECT_FALSE(bird->_isRotating);
  ASSERT_TRUE(RunUntil([&] { return bird->_isRotating; }, 5));
  // This limit is the bird's own StoppingDistance field, not the 0.5 set on the agent above.
  EXPECT_LT(engine::Vec3::Distance(bird->transform()->position(), target->position()), bird->StoppingDistance);
  EXPECT_TRUE(agent->isStopped());
  testing_support::StepPhysics(engine(), 1);
  EXPECT_TRUE(bird->_temp) << "the first circling step starts the timer";
  // The checks bracket the 3 second timer: at 2.8 seconds the trail and target are unchanged, and
  // the timer has to end within the next 0.5.
  RunFor(2.8);
  EXPECT_TRUE(trail->activeSelf());
  EXPECT_EQ(bird->Target.Get(), target);
  ASSERT_TRUE(RunUntil([&] { return !bird->_temp; }, 0.5));
  EXPECT_FALSE(trail->activeSelf());
  EXPECT_EQ(bird->Target.Get(), players->CurrentPlayer());
  EXPECT_FALSE(bird->_temp);
  EXPECT_FALSE(agent->isStopped());
  // Following has resumed by now: the agent is released and already sent to the controlled
  // character.
  EXPECT_TRUE(engine::Vec3::Equal(agent->destination(), players->CurrentPlayer()->position()));
}

TEST_F(Bird, ThePlayerManagerPointsItAtTheControlledCharacterOnEverySwitch) {
  StartLevel();
  EXPECT_EQ(bird->Target.Get(), p1->transform());
  RunFor(0.6);
  hub->OnClickControlChange();
  EXPECT_EQ(bird->Target.Get(), p2->transform());
}

// The flying follower.
class Flyer : public testing_support::SimWorld {
 protected:
  // The character stands at (1, 0, 2) facing +z. With height 2 and distance 3, the point behind
  // and above it is (1, 2, -1), which the tests below rely on. The flyer starts at y 10, far from
  // that point, so its placement is easy to tell.
  Flyer() {
    character = Create("Character")->transform();
    character->SetPosition({1.f, 0.f, 2.f});
    auto* go = Create("Flyer");
    go->SetActive(false);
    flyer = go->AddComponent<game::BirdFollow>();
    flyer->player = character;
    flyer->height = 2.f;
    flyer->distance = 3.f;
    // A bit mask, not a layer index: layer 9 becomes bit 9. The walls themselves are given the
    // plain index.
    flyer->WallLayer = 1 << kWallLayer;
    flyer->distanceFromWall = 0.5f;
    body = Create("Body", go->transform());
    burst = Create("Burst", go->transform());
    ghost = Create("Ghost", go->transform());
    burst->SetActive(false);
    ghost->SetActive(false);
    flyer->orginalBirdMesh = body;
    flyer->destroyBlastParticle = burst;
    flyer->destroyGhostShadow = ghost;
    go->transform()->SetPosition({0.f, 10.f, 0.f});
    go->SetActive(true);
  }

  engine::BoxCollider* Wall(const engine::Vector3& centre, const engine::Vector3& size) {
    auto* go = Create("Wall");
    go->SetLayer(kWallLayer);
    go->transform()->SetPosition(centre);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }

  engine::Vector3 At() const { return flyer->transform()->position(); }

  static constexpr int kWallLayer = 9;
  engine::Transform* character = nullptr;
  game::BirdFollow* flyer = nullptr;
  engine::GameObject* body = nullptr;
  engine::GameObject* burst = nullptr;
  engine::GameObject* ghost = nullptr;
};

TEST_F(Flyer, IsPlacedBehindAndAboveItsCharacter12AndAHalfSecondsAfterStart) {
  // 12.4 and then 12.6 seconds lie on either side of the 12.5 second delay.
  RunFor(12.4);
  EXPECT_FALSE(flyer->isBirdFollow);
  EXPECT_TRUE(engine::Vec3::Equal(At(), {0.f, 10.f, 0.f}));
  RunFor(0.2);
  EXPECT_TRUE(flyer->isBirdFollow);
  // Behind along the character's forward (+z), raised by the height; one frame of gliding after.
  EXPECT_NEAR(At().x, 1.f, 1e-3f);
  EXPECT_NEAR(At().y, 2.f, 1e-3f);
  EXPECT_NEAR(At().z, -1.f, 1e-3f);
}

TEST_F(Flyer, ThePlacementIsPushedOffNearbyWalls) {
  // A wall whose face sits 0.3 to the right of the candidate point (1, 2, -1).
  Wall({1.8f, 2.f, -1.f}, {1.f, 4.f, 4.f});
  // Called directly, which skips the start delay. The wall's face is at x = 1.8 - 0.5 = 1.3,
  // closer than the clearance of 0.5. The point moves by the full clearance, from 1 to 0.5, and
  // not just by the missing 0.2.
  flyer->SetInitialBirdPosition();
  EXPECT_NEAR(At().x, 1.f - 0.5f, 1e-4f);
  EXPECT_NEAR(At().y, 2.f, 1e-4f);
  EXPECT_NEAR(At().z, -1.f, 1e-4f);
}

TEST_F(Flyer, GlidesTowardsItsPointAfterEachFrame) {
  flyer->SetInitialBirdPosition();
  character->SetPosition({1.f, 0.f, 5.f});
  const engine::Vector3 before = At();
  Step();
  const engine::Vector3 wanted = flyer->WantedPosition();
  EXPECT_TRUE(engine::Vec3::Equal(wanted, {1.f, 2.f, 2.f}));
  // One frame of 1/60 second at a rate of 0.5 covers 1/120 of the way. From z -1 towards 2 that is
  // 0.025, ending at -0.975.
  const float t = 0.5f / 60.f;
  EXPECT_NEAR(At().z, before.z + (wanted.z - before.z) * t, 1e-4f);
}

TEST_F(Flyer, AWallInTheWayKeepsItsPointDistanceFromWallOffTheHit) {
  // The character faces +x: its point lies behind, towards -x, past a wall at x = -0.5.
  character->SetRotation(engine::Quat::Euler(0.f, 90.f, 0.f));
  // The wall spans x from -1.5 to -0.5, between the character at x 1 and its unblocked point at x
  // -2. The hit is on the face at -0.5, whose normal is +x, so the clearance brings the point to x
  // 0.
  Wall({-1.f, 1.f, 2.f}, {1.f, 6.f, 6.f});
  const engine::Vector3 wanted = flyer->WantedPosition();
  EXPECT_NEAR(wanted.x, -0.5f + 0.5f, 1e-4f) << "the hit's x plus its normal times the clearance";
  EXPECT_NEAR(wanted.y, 2.f, 1e-4f);
  EXPECT_NEAR(wanted.z, 2.f - 3.f, 1e-4f) << "z falls back to the character's z minus the distance";
}

// firstWait is the delay in seconds before the effect begins: 12.5 with the flag clear, 0 with it
// set.
struct EffectCase {
  bool introOver;  // IsCutscenePLaying, which reads opposite
  float firstWait;
};

class FlyerEffects : public Flyer, public testing::WithParamInterface<EffectCase> {};

TEST_P(FlyerEffects, VanishWaitsOnlyWhileTheIntroFlagIsClear) {
  AppConstant::IsCutscenePLaying = GetParam().introOver;
  flyer->BirdDestroyEffect();
  // With no wait the block is skipped and the checks follow the call directly, so the burst has to
  // appear within the call itself.
  if (GetParam().firstWait > 0.f) {
    RunFor(GetParam().firstWait - 0.05);
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_TRUE(body->activeSelf());
    RunFor(0.1);
  }
  EXPECT_TRUE(burst->activeSelf());
  EXPECT_FALSE(body->activeSelf());
  EXPECT_TRUE(ghost->activeSelf());
  // Burst and ghost last about a second, so both have to be hidden again by now.
  RunFor(1.05);
  EXPECT_FALSE(burst->activeSelf());
  EXPECT_FALSE(ghost->activeSelf());
}

TEST_P(FlyerEffects, AppearComesBackAfterItsWaitsBesideTheCharacter) {
  AppConstant::IsCutscenePLaying = GetParam().introOver;
  // Hidden first, so that its return at the end can be seen.
  body->SetActive(false);
  flyer->BirdEnableEffect();
  // The flyer is moved at once, before the waits, to the character's position plus (0.75, 2, 0.7).
  EXPECT_TRUE(engine::Vec3::Equal(At(), {1.75f, 2.f, 2.7f}));
  // With the flag clear this is 13.55 seconds after the call, when only the ghost shows. One more
  // second swaps the ghost for the body.
  RunFor(GetParam().firstWait + 1.0 + 0.05);
  EXPECT_TRUE(ghost->activeSelf());
  EXPECT_FALSE(body->activeSelf());
  RunFor(1.0);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_FALSE(ghost->activeSelf());
  EXPECT_FALSE(burst->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, FlyerEffects, testing::Values(EffectCase{false, 12.5f}, EffectCase{true, 0.f}),
                         [](const testing::TestParamInfo<EffectCase>& i) {
                           // Googletest accepts only letters, digits and underscores in these
                           // names, and they have to be unique within the suite.
                           return std::string(i.param.introOver ? "IntroOver" : "DuringIntro");
                         });

}  // namespace
