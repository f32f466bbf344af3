// The push controller's own push-and-pull mode on a crate with a push point: the stick filters,
// the snapping of directions, the speed by strength and mass, refused sides, and the three ways
// a push ends.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/character/CharacterController.h"
#include "engine/character/PushPoint.h"
#include "engine/character/PushableObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Movement/vPushActionController.h"
#include "tests/game/movement/MovementWorld.h"
#include "tests/support/CharacterHelpers.h"
#include "tests/support/SimWorld.h"

namespace game {
namespace {

using engine::Vector3;
// Exercises pushing and pulling on a real simulated crate whose near face carries a push point.
// Build() makes the scene and must come first; Grab() then presses the input and waits until the
// push runs, and Stick() holds the axes while time passes. Input goes from the axes through the
// controller's filters and direction snapping to the crate's velocity, and the tests look in at
// each of these stages. The snapping tests skip Grab() and hand the controller its point directly.
constexpr int kPointLayer = 9;

class PushControllerTest : public testing_support::SimWorld {
 protected:
  // The character stands at the origin facing +z; the crate's near face is 0.5 ahead.
  void Build(float mass = 0.5f, bool ledge = false) {
    if (ledge) {
      // The character's platform ends at z 0.1; the crate runs on two rails either side of its path.
      testing_support::MakeBlock("Platform", {0.f, 0.f, -2.4f}, {6.f, 1.f, 5.f});
      // The rails cover x from 0.5 to 1.1 on either side, leaving a gap one unit wide. The crate
      // is 2.4 wide and rests on both, while the character walking down the middle has nothing
      // under it beyond the platform.
      testing_support::MakeBlock("LeftRail", {-0.8f, 0.f, 5.6f}, {0.6f, 1.f, 10.f});
      testing_support::MakeBlock("RightRail", {0.8f, 0.f, 5.6f}, {0.6f, 1.f, 10.f});
    } else {
      testing_support::MakeBlock("Ground", {0.f, 0.f, 0.f});
    }
    character = testing_support::MakeCharacter("Hero");
    auto* animator = character->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromText(kCharacterAnimator, "Character"));
    push = character->gameObject()->AddComponent<vPushActionController>();
    // The mask holds a single bit, and the face object below is put on that layer, so the probe
    // can find the point while the crate's own collider stays out of it.
    push->pushpullLayer = 1 << kPointLayer;
    push->enterPositionSpeed = 2.f;  // half a second

    auto* crate = Create("Crate");
    crate->transform()->SetPosition({0.f, 0.5f, 1.f});
    crate->AddComponent<engine::BoxCollider>()->SetSize({2.4f, 1.f, 1.f});
    body = crate->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    pushable = crate->AddComponent<engine::PushableObject>();
    pushable->onStopMove.AddListener([this] { ++stopMoves; });
    auto* face = Create("Face", crate->transform());
    face->SetLayer(kPointLayer);
    // Half the crate's depth towards the character, which puts the point on the near face at world
    // z 0.5. Its forward is +z, into the crate, so a positive vertical input pushes and a negative
    // one pulls.
    face->transform()->SetLocalPosition({0.f, 0.f, -0.5f});
    auto* faceBox = face->AddComponent<engine::BoxCollider>();
    faceBox->SetSize({2.4f, 1.f, 0.05f});
    // As a trigger the thin box can be detected without blocking the character or the crate.
    faceBox->SetIsTrigger(true);
    point = face->AddComponent<engine::PushPoint>();
    point->SetPushPointInCenter(true);
    // Gives the controller frames to probe, since Grab() expects the point to be found already.
    Step(2);
  }

  void Stick(float horizontal, float vertical) {
    engine::Input::SetAxis("Horizontal", horizontal);
    engine::Input::SetAxis("Vertical", vertical);
  }
  // Presses the push input and waits for the enter to end.
  void Grab() {
    ASSERT_EQ(push->PushPoint(), point) << "the probe finds the point ahead";
    engine::Input::TapKey("E");
    // The limit is generous: the enter takes about half a second at the speed set in Build().
    ASSERT_TRUE(RunUntil([&] { return push->IsPushingPulling(); }, 2.0));
  }
  std::string State() const { return character->GetComponent<engine::Animator>()->GetCurrentState(0).name; }

  engine::CharacterController* character = nullptr;
  vPushActionController* push = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::PushableObject* pushable = nullptr;
  engine::PushPoint* point = nullptr;
  int stopMoves = 0;
};

struct StickCase {
  const char* name;
  float horizontal, vertical;
  Vector3 expected;
};

class Sticks : public PushControllerTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(Sticks, OnlyOneAxisNearFullDeflectionCounts) {
  Build();
  Grab();
  Stick(GetParam().horizontal, GetParam().vertical);
  RunFor(0.5);
  EXPECT_TRUE(engine::Vec3::Equal(push->inputDirection, GetParam().expected))
      << push->inputDirection.x << ", " << push->inputDirection.y << ", " << push->inputDirection.z;
}

// The cases bracket two separate thresholds. A side input of 0.6 silences a vertical of 0.9 while
// one of 0.4 does not, and an axis counts itself at 0.9 but not at 0.7. So 0.6 with 0.9 gives
// nothing at all: the side input silences the other axis and is then dropped for being too weak.
INSTANTIATE_TEST_SUITE_P(Cases, Sticks,
                         ::testing::Values(StickCase{"Weak", 0.7f, 0.f, {0.f, 0.f, 0.f}},
                                           StickCase{"SideSilencesAndIsTooWeak", 0.6f, 0.9f, {0.f, 0.f, 0.f}},
                                           StickCase{"VerticalAlone", 0.4f, 0.9f, {0.f, 0.f, 0.9f}},
                                           StickCase{"Pull", 0.f, -1.f, {0.f, 0.f, -1.f}},
                                           StickCase{"Side", 1.f, 0.2f, {1.f, 0.f, 0.f}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SnapCase {
  const char* name;
  float degrees;  // off the point's forward, clockwise seen from above
  Vector3 expected;
};

class Snaps : public PushControllerTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(Snaps, DirectionsSnapToThePointsFourAxes) {
  Build();
  // ClampDirection works from the point's axes, so assigning the point is enough and no push has
  // to be running.
  push->pushPoint = point;
  Vector3 d = engine::Quat::Rotate(engine::Quat::AngleAxis(GetParam().degrees, engine::Vec3::Up), engine::Vec3::Forward);
  Vector3 got = push->ClampDirection(d);
  EXPECT_TRUE(engine::Vec3::Distance(got, GetParam().expected) < 1e-4f) << got.x << ", " << got.y << ", " << got.z;
}

// The borders lie halfway between the axes. At 44 degrees the direction still counts as ahead and
// at 46 as right; at -134 it is still left, while exactly 135 already falls to backward.
INSTANTIATE_TEST_SUITE_P(Cases, Snaps,
                         ::testing::Values(SnapCase{"Ahead", 0.f, {0.f, 0.f, 1.f}},
                                           SnapCase{"At44", 44.f, {0.f, 0.f, 1.f}},
                                           SnapCase{"At46", 46.f, {1.f, 0.f, 0.f}},
                                           SnapCase{"AtMinus46", -46.f, {-1.f, 0.f, 0.f}},
                                           SnapCase{"At135", 135.f, {0.f, 0.f, -1.f}},
                                           SnapCase{"AtMinus134", -134.f, {-1.f, 0.f, 0.f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PushControllerTest, AVeryShortDirectionSnapsToNothing) {
  Build();
  push->pushPoint = point;
  // The direction points clearly to the right, so it is its length of 0.005 that makes the result
  // zero.
  EXPECT_TRUE(engine::Vec3::Equal(push->ClampDirection({0.005f, 0.f, 0.f}), engine::Vec3::Zero));
}

struct MassCase {
  const char* name;
  float mass, speed;
};

class Masses : public PushControllerTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(Masses, StrengthOverMassIsTheSpeed) {
  Build(GetParam().mass);
  Grab();
  Stick(0.f, 1.f);
  RunFor(1.5);  // the input weight has risen
  EXPECT_NEAR(body->velocity().z, GetParam().speed, 1e-3f);  // as the last animator move set it
  float z0 = body->position().z;
  RunFor(1.0);
  EXPECT_GT(body->position().z - z0, 0.7f * GetParam().speed);  // less the ground's friction
  EXPECT_TRUE(push->IsMoving());
  // The character began at z 0 and the crate's centre at z 1, so a gap of one unit has to survive
  // the push.
  EXPECT_NEAR(character->transform()->position().z, body->position().z - 1.f, 0.05f);  // it keeps its distance
}

// A speed of 0.25 at mass 4 means a strength of 1. At mass 0.5 that would give 2, yet 1 is
// expected, so the light case also shows the upper cap on the speed.
INSTANTIATE_TEST_SUITE_P(Cases, Masses,
                         ::testing::Values(MassCase{"Heavy", 4.f, 0.25f}, MassCase{"Light", 0.5f, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PushControllerTest, ARefusedSideStopsTheCrateWithOneStopMove) {
  Build();
  point->SetAllowedDirections(true, false, true, true);  // no pulling
  Grab();
  Stick(0.f, 1.f);
  RunFor(1.0);
  // The crate has to be moving first, or there would be no movement for the refused pull to stop.
  ASSERT_TRUE(push->IsMoving());
  Stick(0.f, -1.f);
  RunFor(1.5);
  EXPECT_FALSE(push->IsMoving());
  EXPECT_EQ(stopMoves, 1);
  EXPECT_TRUE(engine::Vec3::Equal(push->inputDirection, engine::Vec3::Zero));
  float z = body->position().z;
  RunFor(0.5);
  EXPECT_NEAR(body->position().z, z, 1e-3f);
  // The refused stick has been held for another half second, so the event belongs to the change
  // from moving to stopped and is not repeated.
  EXPECT_EQ(stopMoves, 1);
}

TEST_F(PushControllerTest, AWallBehindRefusesThePull) {
  Build();
  // Placed 0.3 behind the character, so the grab still works but there is no room to step back
  // with the crate.
  testing_support::MakeBlock("Wall", {0.f, 2.f, -0.55f}, {6.f, 2.f, 0.5f});  // its face at z -0.3
  Grab();
  Stick(0.f, -1.f);
  RunFor(1.5);
  EXPECT_TRUE(push->IsCollidingBack());
  EXPECT_FALSE(push->IsMoving());
  EXPECT_GT(character->transform()->position().z, -0.05f);
}

TEST_F(PushControllerTest, OffALedgeTheCharacterFallsWithoutTheStopAnimation) {
  Build(0.5f, true);
  int finished = 0;
  push->onFinish.AddListener([&] { ++finished; });
  Grab();
  Stick(0.f, 1.f);
  bool stopPlayed = false, fell = false;
  // At most two seconds of frames, ended early by the fall.
  for (int i = 0; i < 120 && !fell; ++i) {
    Step();
    // Remembered from frame to frame, because a stop state that had come and gone would not show
    // at the end.
    stopPlayed = stopPlayed || State() == "StopPushAndPull";
    fell = State() == "Falling";
  }
  EXPECT_TRUE(fell);
  EXPECT_FALSE(stopPlayed);
  EXPECT_FALSE(push->IsPushingPulling());
  // Leaves room for the finish event to arrive after the fall, and for a second one to show up if
  // it were raised twice.
  Step(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(character->enabled());
  EXPECT_TRUE(character->GetComponent<engine::CharacterInput>()->enabled());
}

TEST_F(PushControllerTest, ADriftPastTheBreakDistanceStopsWithTheAnimation) {
  Build();
  Grab();
  // A sideways jump of 0.3 that the crate does not follow, which breaks the hold in the next
  // frames. Here the character is still on the ground, so the stop state plays.
  character->transform()->SetPosition(character->transform()->position() + Vector3(0.3f, 0.f, 0.f));
  Step(2);
  EXPECT_FALSE(push->IsPushingPulling());
  EXPECT_EQ(State(), "StopPushAndPull");
  EXPECT_TRUE(character->enabled());
}

TEST_F(PushControllerTest, ASecondPressLetsGoAndGivesTheCharacterBack) {
  Build();
  int started = 0, finished = 0, lost = 0;
  push->onStart.AddListener([&] { ++started; });
  push->onFinish.AddListener([&] { ++finished; });
  push->onLostObject.AddListener([&] { ++lost; });
  Grab();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(character->enabled());
  EXPECT_TRUE(pushable->isInPushMode());
  EXPECT_NEAR(engine::Vec3::Distance(character->transform()->position(), {0.f, 0.f, 0.f}), 0.f, 0.01f);
  EXPECT_FLOAT_EQ(push->leftHand->positionWeight(), 1.f);
  engine::Input::TapKey("E");
  Step(2);
  EXPECT_FALSE(push->IsPushingPulling());
  EXPECT_FALSE(pushable->isInPushMode());
  EXPECT_EQ(finished, 1);
  // Letting go by choice raises the lost-object event as well as the finish event, once each.
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(character->enabled());
  // The weight is back to exactly 0 within two frames, so nothing of the push fades out
  // afterwards.
  EXPECT_EQ(push->weight, 0.f);
}

}  // namespace
}  // namespace game
