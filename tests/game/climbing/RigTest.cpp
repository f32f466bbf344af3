/*
 * Exercises the climbing rig in a simulated world: the guard that holds a body at a drop,
 * camera-relative input and turning, falling and landing, ledge rays, the swap between two player
 * bodies, the eased camera offset and the choice of input source. A test places boxes and a body,
 * sets axes or fields, then either runs frames or calls one method directly to see a single step
 * by itself. Results are read back from the hub, the movement, the rigid body and the animator,
 * which have to agree with each other. The landing is judged from the captured log, where the
 * text, number and order of lines count.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Movement/CameraController.h"
#include "game/Movement/Climbing/SwapClimbingToThirdPersonController.h"
#include "tests/game/climbing/ClimbingWorld.h"

namespace climbing_test {

namespace {

// Adds one for each captured line whose whole text equals the argument, so a longer line that
// merely contains it is not counted.
int CountLines(const std::string& text) {
  int n = 0;
  for (const auto& line : engine::Log::Captured()) n += line.text == text;
  return n;
}

class Rig : public ClimbingWorld {
 protected:
  // A 4 x 4 floor with its top at 0 and its front edge at z = 2.
  void SetUp() override { floor = MakeBox("Floor", {0.f, -0.5f, 0.f}, {4.f, 1.f, 4.f}); }

  engine::GameObject* floor = nullptr;
};

// No frame runs between adding the hub and the checks, so the required components have to be there
// as soon as AddComponent returns.
TEST_F(Rig, TheHubAddsTheComponentsItRequires) {
  engine::GameObject* bare = Create("Bare");
  auto* hub = bare->AddComponent<C::ThirdPersonController>();
  EXPECT_TRUE(hub->characterInput && hub->characterMovement && hub->characterAnimation && hub->characterDetection);
  EXPECT_TRUE(hub->vaultingController);
  EXPECT_NE(bare->GetComponent<game::CameraController>(), nullptr);
}

TEST_F(Rig, AtADropThePackageControllerIsHeldAtTheEdge) {
  // The feet start 0.3 short of the front edge at z = 2, close enough for the guard to act before
  // the body has walked any distance.
  Body b = MakeBody({0.f, 0.f, 1.7f});
  Frames(5);
  engine::Input::SetAxis("Vertical", 1.f);
  Frames(60);
  EXPECT_TRUE(b.movement->limitMovement);
  EXPECT_NEAR(b.position().z, 1.7f, 0.05f) << "it never walks off";
  // The input magnitude is squeezed to a small value above zero rather than cleared, while the
  // move speed and the body's velocity do reach zero.
  EXPECT_LE(b.package->inputMagnitude(), 0.05f);
  EXPECT_GT(b.package->inputMagnitude(), 0.f);
  EXPECT_FLOAT_EQ(b.package->moveSpeed(), 0.f);
  EXPECT_TRUE(engine::Vec3::Equal(b.rigidbody()->velocity(), engine::Vec3::Zero));
  EXPECT_TRUE(b.package->walkByDefault());
  EXPECT_TRUE(b.animator->GetBool("limitMovement"));
  b.movement->FixedUpdate();  // one more guard step, read before the package's frame writes its animator
  // The guard writes zero to the vertical input but passes the package's small magnitude on, so
  // the two animator values differ on purpose.
  EXPECT_FLOAT_EQ(b.animator->GetFloat("InputVertical"), 0.f);
  EXPECT_FLOAT_EQ(b.animator->GetFloat("InputMagnitude"), b.package->inputMagnitude());

  engine::Input::SetAxis("Vertical", -1.f);
  engine::Input::SetAxis("Horizontal", 0.1f);
  Frames(25);
  EXPECT_FALSE(b.movement->limitMovement) << "turned away, ground ahead again";
  EXPECT_FALSE(b.package->walkByDefault());
  // Ending below z = 1 means the body walked more than 0.7 back from where it was held, so the
  // limit was really lifted and not just its flag.
  EXPECT_LT(b.position().z, 1.f);
}

TEST_F(Rig, ATriggerVolumeIsNeverGround) {
  // The zone spans z = 2 to 4 with its top at 0, a flush continuation of the floor. As a solid box
  // it would carry the body past the edge, so the trigger setting is what this test depends on.
  auto* zone = MakeBox("SwapZone", {0.f, -0.5f, 3.f}, {4.f, 1.f, 2.f})->GetComponent<engine::BoxCollider>();
  zone->SetIsTrigger(true);
  Body b = MakeBody({0.f, 0.f, 1.7f});
  Frames(5);
  engine::Input::SetAxis("Vertical", 1.f);
  Frames(30);
  EXPECT_TRUE(b.movement->limitMovement) << "the zone's top is no floor";
  EXPECT_NEAR(b.position().z, 1.7f, 0.05f);
}

// One row for the edge guard: the intent put into the movement's velocity, and the signed speed
// along x that should be left of it.
struct EdgeCase {
  const char* what;
  Vector3 intent;
  float velLimit;
};

class EdgeShares : public Rig, public ::testing::WithParamInterface<EdgeCase> {};

// The front edge runs along x, so the x part of the intent is the share along the edge and the z
// part is the share toward the drop. CheckBoundaries is called directly with no frame before it,
// so the velocity it reads is exactly the row's intent.
TEST_P(EdgeShares, AlongAStraightEdgeOnlyTheAlongEdgeShareIsKept) {
  Body b = MakeBody({0.f, 0.f, 1.7f});
  b.movement->velocity = GetParam().intent;
  EXPECT_TRUE(b.movement->CheckBoundaries());
  EXPECT_NEAR(b.movement->velLimit, GetParam().velLimit, 1e-4f) << GetParam().what;
  // The method rewrites the velocity as well as velLimit: the z part is dropped and x becomes the
  // limited share.
  EXPECT_TRUE(engine::Vec3::Equal(b.movement->velocity, Vector3(GetParam().velLimit, 0.f, 0.f)));
}

// The two slanted intents have length 1. An x share of 0.5 is kept whole, while 0.3 is dropped to
// 0, so the cutoff lies somewhere between them. Larger shares are capped at 0.7 with their sign
// kept: 1 gives 0.7 and -2 gives -0.7.
INSTANTIATE_TEST_SUITE_P(
    Intents, EdgeShares,
    ::testing::Values(EdgeCase{"along the edge, capped", {1.f, 0.f, 0.f}, 0.7f},
                      EdgeCase{"the other way, capped", {-2.f, 0.f, 0.f}, -0.7f},
                      EdgeCase{"half along", {0.5f, 0.f, 0.8660254f}, 0.5f},
                      EdgeCase{"mostly at the drop", {0.3f, 0.f, 0.9539392f}, 0.f},
                      EdgeCase{"at the drop", {0.f, 0.f, 1.f}, 0.f}, EdgeCase{"no intent", {0.f, 0.f, 0.f}, 0.f}));

TEST_F(Rig, AtACornerNothingOfTheIntentIsKept) {
  // A block turned 45 degrees beside the edge: the right surface ray meets its slanted face.
  MakeBox("Corner", {0.38f, -0.5f, 2.2f}, {0.5f, 1.f, 0.5f}, 0, 45.f);
  // Same place and same intent as the first row of the edge table, which keeps 0.7. The added
  // block alone brings the share down to 0.
  Body b = MakeBody({0.f, 0.f, 1.7f});
  b.movement->velocity = {1.f, 0.f, 0.f};
  EXPECT_TRUE(b.movement->CheckBoundaries());
  EXPECT_FLOAT_EQ(b.movement->velLimit, 0.f);
}

TEST_F(Rig, WithGroundUnderEveryProbeTheSurfaceIsNotTested) {
  Body b = MakeBody({0.f, 0.f, 0.f});
  b.movement->velocity = {1.f, 0.f, 0.f};
  // The 0.5 is a marker. With floor under every probe the method must return false before it
  // writes the limit or the velocity, so both are expected back unchanged.
  b.movement->velLimit = 0.5f;
  EXPECT_FALSE(b.movement->CheckBoundaries());
  EXPECT_FLOAT_EQ(b.movement->velLimit, 0.5f);
  EXPECT_TRUE(engine::Vec3::Equal(b.movement->velocity, {1.f, 0.f, 0.f}));
}

TEST_F(Rig, TheIntentFollowsTheCameraYawAndIgnoresItsPitch) {
  Body b = MakeBody();
  // Yaw 90 turns forward into +x. With the pitch of 40 degrees left in, the level part of forward
  // would be only cos 40 = 0.77, so a result of exactly 1 shows that the pitch was removed. The
  // input length of 2 is cut to 1.
  camera->SetRotation(engine::Quat::Euler(40.f, 90.f, 0.f));
  b.hub->AddMovementInput({0.f, 2.f});
  EXPECT_TRUE(engine::Vec3::Equal(b.movement->velocity, {1.f, 0.f, 0.f})) << "levelled, capped at length 1";
  EXPECT_NEAR(engine::Mathf::DeltaAngle(camera->eulerAngles().x, 0.f), 0.f, 1e-3f) << "the camera itself is levelled";
  EXPECT_FALSE(b.animator->GetBool("Released"));
  // A zero input is what raises Released; the non-zero input before it left the flag down.
  b.hub->AddMovementInput({0.f, 0.f});
  EXPECT_TRUE(b.animator->GetBool("Released"));
}

TEST_F(Rig, TheDampedTurnReachesTheCameraRelativeHeading) {
  Body b = MakeBody({0.f, 0.f, 0.f}, 180.f);
  Frames(1);
  camera->SetRotation(engine::Quat::Euler(0.f, 90.f, 0.f));
  b.hub->RotatePlayer({-1.f, 0.f, 0.f});  // left of a camera looking along +x: heading 0
  float first = b.go->transform()->eulerAngles().y;
  // DeltaAngle compares headings across the wrap, so 359.9 counts as 0.1 away from 0. The first
  // call must leave 180 by more than 1 degree and still be more than 30 short of the goal.
  EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(first, 180.f)), 1.f) << "a damped step, not a snap";
  EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(first, 0.f)), 30.f);
  // These calls share one frame. Each takes its own damping step, so repeating the call is enough
  // to bring the body to the heading.
  for (int i = 0; i < 60; ++i) b.hub->RotatePlayer({-1.f, 0.f, 0.f});
  EXPECT_NEAR(engine::Mathf::DeltaAngle(b.go->transform()->eulerAngles().y, 0.f), 0.f, 0.5f);
  // Right of a camera looking along +x is -z, heading 180. This method returns the finished
  // rotation at once, without damping.
  engine::Quaternion q = b.hub->RotateToCameraDirection({1.f, 0.f, 0.f});
  EXPECT_NEAR(engine::Quat::ToEuler(q).y, 180.f, 1e-3f);
}

TEST_F(Rig, MovingWithNothingBelowCountsAsASlopeAndFallsFaster) {
  Body b = MakeBody({0.f, 5.f, 0.f});
  // The second body stands on its own ground at x = 10, because the fixture's floor ends at x = 2.
  Body level = MakeBody({10.f, 0.f, 0.f});
  MakeBox("Ground", {10.f, -0.5f, 0.f}, {2.f, 1.f, 2.f});
  Frames(1);
  b.movement->fallForce = 2.f;
  // The frame above may have left some falling speed. Clearing it makes the expected y speed the
  // work of the single ApplyInputMovement call.
  b.rigidbody()->SetVelocity({0.f, 0.f, 0.f});
  b.movement->velocity = {0.f, 0.f, 3.f};
  b.movement->ApplyInputMovement();
  const float g = engine::Physics::gravity().y, dt = engine::Time::fixedDeltaTime();
  EXPECT_TRUE(b.hub->inSlope);
  // From rest, one call adds 1.6 and 1 times gravity for one fixed step, so 2.6 * g * dt in total
  // with a fallForce of 2.
  EXPECT_NEAR(b.rigidbody()->velocity().y, g * 1.6f * dt + g * 1.f * dt, 1e-4f);
  EXPECT_TRUE(engine::Vec3::Equal(b.movement->velocity, {0.f, 0.f, 1.f})) << "the intent is normalized";
  EXPECT_FLOAT_EQ(b.animation->animVelocity.y, 0.f);

  level.movement->fallForce = 1.f;
  level.rigidbody()->SetVelocity({0.f, 0.f, 0.f});
  level.movement->velocity = {1.f, 0.f, 0.f};
  level.movement->ApplyInputMovement();
  EXPECT_FALSE(level.hub->inSlope) << "the floor under the feet is level ground";
  // On level ground the call adds no falling speed, and the intent along x does not reach the
  // rigid body through this call either.
  EXPECT_TRUE(engine::Vec3::Equal(level.rigidbody()->velocity(), engine::Vec3::Zero));
}

TEST_F(Rig, HandingTheBodyToAnActionAndBack) {
  Body b = MakeBody();
  Frames(3);
  b.hub->DisableController();
  EXPECT_TRUE(b.rigidbody()->isKinematic());
  EXPECT_TRUE(b.hub->dummy);
  EXPECT_FALSE(b.hub->allowMovement);
  EXPECT_FALSE(b.movement->enableFeetIK);
  // Set by hand between the two calls, to show that handing control back also clears a stop
  // requested during the action.
  b.movement->stopMotion = true;
  b.hub->EnableController();
  EXPECT_FALSE(b.rigidbody()->isKinematic());
  EXPECT_FALSE(b.hub->dummy);
  EXPECT_TRUE(b.hub->allowMovement);
  EXPECT_TRUE(b.movement->enableFeetIK);
  EXPECT_FALSE(b.movement->stopMotion);
  EXPECT_NEAR(b.rigidbody()->velocity().y, -0.3f, 1e-5f) << "a little gravity to start with";
}

TEST_F(Rig, EveryAirborneFrameOfAnAirPhaseFallsThenItLandsOnce) {
  engine::GameObject* cam = ClimbingCamera();
  cam->SetActive(true);  // a hang's shot
  Body b = MakeBody({0.f, 2.f, 0.f});
  Frames(1);
  // Puts the body into an air phase without a key press. The loop below then watches it drop the 2
  // units to the floor.
  b.hub->isJumping = true;
  int airborne = 0;
  // The log is checked before each frame and the count of 200 bounds the loop, so a body that
  // never lands fails the assertion below instead of hanging the test. The landing frame finds
  // isGrounded true and is not counted, so the number of FALLLL lines must equal airborne exactly.
  while (!Logged("LAND") && airborne < 200) {
    Frames(1);
    if (!b.hub->isGrounded) ++airborne;
  }
  ASSERT_TRUE(Logged("LAND"));
  EXPECT_GT(airborne, 10);
  EXPECT_EQ(CountLines("FALLLL"), airborne);
  EXPECT_EQ(CountLines("LAND"), 1);
  EXPECT_EQ(CountLines("Character Drop"), 1);
  const auto& lines = engine::Log::Captured();
  auto land = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "LAND"; });
  // LAND must not be the last line. Otherwise the next check would read past the end of the log.
  ASSERT_NE(land + 1, lines.end());
  EXPECT_EQ((land + 1)->text, "Character Drop");
  EXPECT_FALSE(b.hub->isJumping);
  EXPECT_FALSE(b.hub->onAir);
  EXPECT_FALSE(cam->activeSelf()) << "the climbing shot ends at the landing";
  EXPECT_TRUE(b.animator->GetBool("Land"));
  EXPECT_FALSE(b.animator->GetBool("OnAir"));
  Frames(10);
  // Ten frames of standing must not report the landing again.
  EXPECT_EQ(CountLines("LAND"), 1);
}

TEST_F(Rig, GrabRaysClimbTheFaceInSteps) {
  Body b = MakeBody();
  // A thin ledge face 1 ahead whose band only the seventh ray (0.9 above the first) meets.
  engine::GameObject* band = MakeBox("Band", {0.f, 2.1f, 1.05f}, {2.f, 0.06f, 0.1f}, kLedgeLayer);
  engine::RayHit hit;
  // Seven rays that end 0.9 above the first are 0.15 apart. The hit at 2.1 therefore puts the
  // first ray at 1.2.
  ASSERT_TRUE(b.detection->FindLedgeCollision(hit));
  EXPECT_NEAR(hit.point.y, 2.1f, 1e-4f);
  EXPECT_EQ(hit.transform()->gameObject(), band);

  // This ledge meets the third ray, 1.2 + 2 * 0.15 = 1.5. Its face at z = 1.15 is farther away
  // than the band's at 1, so height decides and not distance.
  MakeBox("Lower", {0.f, 1.5f, 1.2f}, {2.f, 0.06f, 0.1f}, kLedgeLayer);
  ASSERT_TRUE(b.detection->FindLedgeCollision(hit));
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f) << "the lowest ray that meets a ledge wins";

  // Four rays reach 1.2 + 3 * 0.15 = 1.65, well below the band at its new height of 2.25.
  b.detection->FindLedgeNumRays = 4;
  band->transform()->SetPosition({0.f, 2.25f, 1.05f});
  // The object must be gone before the next query, which follows without a frame in between. Left
  // in place, the ledge at 1.5 would still meet the third ray.
  engine::Object::DestroyImmediate(engine::GameObject::Find("Lower"));
  EXPECT_FALSE(b.detection->FindLedgeCollision(hit));
  // The same hit held the lower ledge a moment ago, so a failed search has to clear it.
  EXPECT_FALSE(hit.collider) << "nothing stale is handed back";
}

TEST_F(Rig, AFaceWhoseNormalIsNotTheLedgesForwardAxisIsNoLedge) {
  Body b = MakeBody();
  // The face toward the body has its normal along z, while a yaw of 90 points the ledge's forward
  // axis along x. At 180 the forward axis is -z, the same as that normal, and the ledge is
  // accepted.
  engine::GameObject* ledge = MakeBox("Ledge", {0.f, 1.5f, 1.2f}, {0.4f, 0.2f, 0.4f}, kLedgeLayer, 90.f);
  engine::RayHit hit;
  EXPECT_FALSE(b.detection->FindLedgeCollision(hit)) << "its side face";
  ledge->transform()->SetRotation(engine::Quat::Euler(0.f, 180.f, 0.f));
  EXPECT_TRUE(b.detection->FindLedgeCollision(hit)) << "its forward face";
  ledge->transform()->SetRotation(engine::Quat::Identity);
  ledge->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  EXPECT_FALSE(b.detection->FindLedgeCollision(hit)) << "a trigger is no ledge";
}

struct SwapCase {
  const char* tag;
  bool enters;
};

// A trigger box at x = 9 to 11 and z = -1 to 1, and a pair of characters under one parent of which
// the ordinary one starts active. The zone holds references to both and switches which of them is
// on.
class SwapZone : public Rig {
 protected:
  void Build() {
    auto* zoneObject = MakeBox("Zone", {10.f, 1.f, 0.f}, {2.f, 2.f, 2.f});
    zoneObject->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    zone = zoneObject->AddComponent<C::SwapClimbingToThirdPersonController>();
    engine::GameObject* level = Create("Level");
    // The parent's offset of 5 along z makes local and world positions differ, so a pose copied in
    // the wrong space would show up as an error of 5.
    level->transform()->SetPosition({0.f, 0.f, 5.f});
    ordinary = testing_support::MakeCharacter("Player", {0.f, 0.f, 0.f})->gameObject();
    ordinary->transform()->SetParent(level->transform(), false);
    climbing = testing_support::MakeCharacter("ClimbingBody", {0.f, 0.f, 0.f})->gameObject();
    climbing->transform()->SetParent(level->transform(), false);
    climbing->SetActive(false);
    zone->thirdPersonController = ordinary;
    zone->climbingController = climbing;
  }
  C::SwapClimbingToThirdPersonController* zone = nullptr;
  engine::GameObject* ordinary = nullptr;
  engine::GameObject* climbing = nullptr;
};

TEST_F(SwapZone, APlayerEnteringBecomesItsClimbingBodyAtTheSamePoseAndBackOnLeaving) {
  Build();
  // Local z of -5 under a parent at z = 5 is world z = 0, so the player stands in the middle of
  // the zone. The 30 degree turn is there to be copied with the position.
  ordinary->transform()->SetLocalPosition({10.f, 0.f, -5.f});
  ordinary->transform()->SetLocalRotation(engine::Quat::Euler(0.f, 30.f, 0.f));
  Frames(2);
  EXPECT_FALSE(ordinary->activeSelf());
  ASSERT_TRUE(climbing->activeSelf());
  EXPECT_TRUE(engine::Vec3::Equal(climbing->transform()->localPosition(), {10.f, 0.f, -5.f}));
  EXPECT_NEAR(climbing->transform()->localEulerAngles().y, 30.f, 1e-3f);

  // World x = 20 is 9 beyond the zone's side at x = 11. The ordinary body must reappear there and
  // not where it entered.
  climbing->transform()->SetLocalPosition({20.f, 0.f, -5.f});
  Frames(2);
  EXPECT_TRUE(ordinary->activeSelf());
  EXPECT_FALSE(climbing->activeSelf());
  EXPECT_NEAR(ordinary->transform()->localPosition().x, 20.f, 1e-4f);
  EXPECT_NEAR(ordinary->transform()->localPosition().z, -5.f, 1e-4f);
}

TEST_F(SwapZone, LeavingAlwaysSwitchesToTheOrdinaryObjectAndOtherTagsAreIgnored) {
  Build();
  engine::GameObject* crate = testing_support::MakeCharacter("Crate", {10.f, 0.f, 0.f})->gameObject();
  crate->SetTag("Untagged");
  Frames(2);
  EXPECT_TRUE(ordinary->activeSelf()) << "not a player";
  // The tag changes while the crate is inside, so it entered as no player but leaves as one. The
  // ordinary object is on already and has to stay on.
  crate->SetTag("Player");
  crate->transform()->SetPosition({0.f, 0.f, 30.f});
  Frames(2);
  EXPECT_TRUE(ordinary->activeSelf());
  EXPECT_FALSE(climbing->activeSelf());

  // Switched off by hand, because an object that is still on could not show that the exit turned
  // it on.
  ordinary->SetActive(false);
  auto* other = testing_support::MakeCharacter("Other", {10.f, 0.f, 0.f})->gameObject();
  Frames(2);
  other->transform()->SetPosition({0.f, 0.f, 30.f});
  Frames(2);
  EXPECT_TRUE(ordinary->activeSelf()) << "any Player leaving switches the ordinary object on";
  EXPECT_FALSE(climbing->activeSelf());
}

TEST_F(Rig, TheCameraOffsetEasesToItsTargetOverMaxTime) {
  engine::GameObject* cam = Create("Cam");
  auto* offset = cam->AddComponent<engine::VirtualCameraOffset>();
  auto* controller = cam->AddComponent<game::CameraController>();
  controller->_offset = {0.f, 2.f, -4.f};
  controller->maxTime = 2.f;
  Frames(1);
  // True eases toward _offset and false, further down, back to zero, each over maxTime. One second
  // is half of the 2, so y must lie strictly between its ends.
  controller->newOffset(true);
  RunFor(1.0);
  EXPECT_GT(offset->offset().y, 0.5f);
  EXPECT_LT(offset->offset().y, 2.f);
  EXPECT_TRUE(controller->anim);
  // The total is now 2.05 seconds, just past maxTime. The ease must have ended on the exact target
  // and cleared anim.
  RunFor(1.05);
  EXPECT_FALSE(controller->anim);
  EXPECT_TRUE(engine::Vec3::Equal(offset->offset(), {0.f, 2.f, -4.f}));
  controller->newOffset(false);
  RunFor(2.1);
  EXPECT_TRUE(engine::Vec3::Equal(offset->offset(), engine::Vec3::Zero));
}

}  // namespace

namespace {

TEST_F(Rig, ALockedHangReadsTheRawStickAxesOtherwiseThePackagesInput) {
  Body b = MakeBody();
  // Both inputs read the same axis, so a difference in the result comes from isLocked and not from
  // the mapping.
  b.packageInput->horizontalInput() = {"Player1Horizontal", "Player1Horizontal", "Player1Horizontal"};
  b.input->horizontalInput = {"Player1Horizontal", "Player1Horizontal", "Player1Horizontal"};
  engine::Input::SetAxis("Player1Horizontal", 1.f);
  b.input->isLocked = true;
  Frames(1);
  EXPECT_FLOAT_EQ(b.input->movement.x, 1.f) << "raw, at once";
  b.input->isLocked = false;
  Frames(1);
  EXPECT_GT(b.input->movement.x, 0.f);
  EXPECT_LT(b.input->movement.x, 1.f) << "the package's smoothed input";
  b.packageInput->SetLockInput(true);
  Frames(1);
  EXPECT_FLOAT_EQ(b.input->movement.x, 0.f) << "the package's input, locked";
}

}  // namespace

}  // namespace climbing_test
