// The glider ride: hits and failure, the revive, the waypoint effects (wings, stands, camera,
// fall) and the completion with the game's progress rule.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/device/Prefs.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/ui/Localization.h"
#include "game/Gameplay/Common/GameData.h"
#include "tests/game/movement/GliderWorld.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::DollyCartWingController;

// A quaternion and its negation are the same rotation, so the absolute dot product is what must be
// near 1. That dot is the cosine of half the angle between the two, so 1e-5 lets through about
// half a degree.
void ExpectQuatNear(const Quaternion& a, const Quaternion& b) {
  EXPECT_NEAR(std::abs(engine::Quat::Dot(a, b)), 1.f, 1e-5f);
}

class GliderTest : public movement_test::GliderWorld {
 protected:
  // Calls the ride directly, so neither obstacles nor their ten-second rule are involved. Health
  // goes 1, 0.65, 0.3, 0, and no frame runs in between.
  void Fail() {
    for (int i = 0; i < 3; ++i) ride->TakeDamage(DollyCartWingController::kHitDamage);
  }
  // The revive as the level-failed panel starts it, run to the ride going on.
  void ReviveAndResume() {
    ride->Revive();
    // The failure leaves the cart at speed 0, so reaching the revive speed marks the end of the
    // revive. An ASSERT in a helper leaves just the helper: the calling test goes on after a
    // timeout here.
    ASSERT_TRUE(RunUntil([this] { return cart->speed() == DollyCartWingController::kReviveSpeed; }, 3.0));
  }
  // Reads the stored JSON back instead of the record in memory, so a check on it proves that the
  // progress was written. If the text does not parse, a default GameData is returned and the
  // expectations fail on its values.
  game::GameData Saved() const {
    auto stored = engine::FromJson<game::GameData>(engine::Prefs::GetString("data"));
    return stored ? *stored : game::GameData{};
  }
};

struct HitAt {
  double at;  // seconds after the ride starts
  // Index into the three obstacles that the test creates, so 0 to 2.
  int obstacle;
  bool leftWing;
};
struct HitCase {
  const char* name;
  std::vector<HitAt> hits;
  // One entry per hit, in the same order: the test loop indexes it with the hit's index, so a
  // shorter list would be read out of range.
  std::vector<float> healthAfterEach;
  bool failed;
};
const HitCase kHitCases[] = {
    {"one wing on one obstacle twice within 10 s", {{0.1, 0, true}, {3.0, 0, true}}, {0.65f, 0.65f}, false},
    {"both wings on one obstacle within 10 s", {{0.1, 0, true}, {0.5, 0, false}}, {0.65f, 0.65f}, false},
    {"one obstacle again after 10 s", {{0.1, 0, true}, {10.5, 0, true}}, {0.65f, 0.3f}, false},
    {"two obstacles in one second", {{0.1, 0, true}, {0.6, 1, false}}, {0.65f, 0.3f}, false},
    {"three obstacles fail the ride", {{0.1, 0, true}, {0.4, 1, true}, {0.7, 2, false}}, {0.65f, 0.3f, 0.f}, true},
};

class GliderHits : public GliderTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(GliderHits, EachObstacleHitsOnceInTenSecondsAndTheThirdHitFails) {
  const HitCase& c = GetParam();
  SCOPED_TRACE(c.name);
  StartRide();
  // Created once the ride is active, because an obstacle that finds no ride logs a warning and
  // ignores the wings. The Step after it gives them a frame to set up before the clock starts.
  std::vector<game::GliderDeathTrigger*> obstacles = {Obstacle("RockA"), Obstacle("RockB"), Obstacle("RockC")};
  Step();
  const double start = engine::Time::time();
  for (size_t i = 0; i < c.hits.size(); ++i) {
    const HitAt& h = c.hits[i];
    // Each wait is worked out from the common start, not from the previous hit, so time spent in
    // earlier hits does not add up. For hits at 0.1 and 0.5 the second wait is 0.5 less what has
    // already passed.
    RunFor(h.at - (engine::Time::time() - start));
    Hit(obstacles[static_cast<size_t>(h.obstacle)], h.leftWing ? leftWing : rightWing);
    EXPECT_NEAR(ride->health, c.healthAfterEach[i], 1e-5f) << "after hit " << i;
    // The HUD bar has to follow the health at once, with no frame run between the hit and this
    // check.
    EXPECT_NEAR(healthImage->fillAmount(), c.healthAfterEach[i], 1e-5f) << "after hit " << i;
  }
  // One failure has to show in the ride's own flag, the static flag, the panel, the inactive cart
  // object and the cart's speed. Below three counted hits the first four must all be unchanged.
  EXPECT_EQ(ride->isFailed, c.failed);
  EXPECT_EQ(DollyCartWingController::failedWithGlider, c.failed);
  EXPECT_EQ(FailedPanelShown(), c.failed);
  EXPECT_EQ(cart->gameObject()->activeSelf(), !c.failed);
  if (c.failed) {
    EXPECT_EQ(cart->speed(), 0.f);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, GliderHits, ::testing::ValuesIn(kHitCases), movement_test::NamedCase());

TEST_F(GliderTest, DamageImageShowsForASecondAfterAHit) {
  StartRide();
  auto* rock = Obstacle("Rock");
  Step();
  Hit(rock, leftWing);
  engine::GameObject* damage = ui->tunnelUIPanel->DamageImage.Get();
  EXPECT_TRUE(damage->activeSelf());
  // The checks lie on both sides of the second: 0.9 s is short of it and 0.9 + 0.2 = 1.1 s is past
  // it, which leaves a margin for frame rounding.
  RunFor(0.9);
  EXPECT_TRUE(damage->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(damage->activeSelf());
}

TEST_F(GliderTest, AnObstacleWithoutARideWarnsAndIgnoresWings) {
  ride->gameObject()->SetActive(true);
  // The ride has to be gone before the obstacle is created, so that the obstacle's first frame
  // finds none and logs the warning.
  engine::Object::DestroyImmediate(ride->gameObject());
  auto* rock = Obstacle("Rock");
  Step();
  EXPECT_TRUE(Logged("DollyCartWingController not found in the scene."));
  Hit(rock, leftWing);
  // The collider still being enabled is the sign that the wing's touch was not taken as a hit.
  EXPECT_TRUE(rock->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(GliderTest, DamageAfterTheFailureIsIgnoredUntilTheRevive) {
  StartRide();
  Fail();
  ASSERT_TRUE(ride->isFailed);
  ride->TakeDamage(0.35f);
  // Compared exactly: a further hit must leave the health at 0 and not push it below. After the
  // revive the same damage counts from a full 1 again, giving 0.65.
  EXPECT_EQ(ride->health, 0.f);
  ReviveAndResume();
  ride->TakeDamage(0.35f);
  EXPECT_NEAR(ride->health, 0.65f, 1e-5f);
}

TEST_F(GliderTest, ReviveKeepsTheTrackPositionAndResumesAtSpeedFourWithFullHealth) {
  StartRide();
  // Position 7 lies past the shake at waypoint 4 and before the fall at 9, and is far enough from
  // the start to show a cart that was put back to 0.
  PlaceCart(7.f);
  Fail();
  ASSERT_TRUE(FailedPanelShown());
  ReviveAndResume();
  // The helper stops as soon as the speed is set, so the cart should not have travelled yet and
  // the position can be compared tightly.
  EXPECT_NEAR(cart->position(), 7.f, 1e-4f);
  EXPECT_EQ(ride->health, 1.f);
  EXPECT_EQ(healthImage->fillAmount(), 1.f);
  EXPECT_FALSE(ride->isFailed);
  EXPECT_FALSE(DollyCartWingController::failedWithGlider);
  EXPECT_TRUE(cart->gameObject()->activeSelf());
  EXPECT_TRUE(cart->enabled());
  EXPECT_EQ(ui->currentStateName, game::GameplayUIEnum::TunnelPanelUI);
  EXPECT_FALSE(FailedPanelShown());
  // Both HUD parts are built in the opposite state, the button shown and the health bar hidden, so
  // these two checks prove that the ride switched them.
  EXPECT_FALSE(ui->tunnelUIPanel->JumpButton->activeSelf());
  EXPECT_TRUE(ui->tunnelUIPanel->GliderHealthBar->activeSelf());
  EXPECT_EQ(female->transform()->parent(), seat);
  EXPECT_EQ(male->transform()->parent(), seat);
  EXPECT_FALSE(female->GetBool("canHang"));
  EXPECT_FALSE(male->GetBool("canFall"));
}

struct ReviveCase {
  const char* name;
  float failAt;  // path units; the stands shake at waypoint 4 (detach index 5)
  bool detachesAgain;
};
// The cart is past waypoint 4 in the first case, so nothing starts a new shake. In the second it
// resumes at 2 and crosses waypoint 4 again, so the stands come off a second time.
const ReviveCase kReviveCases[] = {{"failed after the stands came off", 7.f, false},
                                   {"failed before the shake waypoint", 2.f, true}};

class GliderRevive : public GliderTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(GliderRevive, StandsAreReseatedAndComeOffAgainOnlyPastTheWaypointBeforeTheDetach) {
  const ReviveCase& c = GetParam();
  SCOPED_TRACE(c.name);
  StartRide();
  PlaceCart(4.f);
  // The stands come off 1.2 s after the shake starts, so 1.3 s is enough. The test needs them
  // loose before the crash, or the re-seating below would prove nothing.
  RunFor(1.3);
  ASSERT_TRUE(ride->hasDetached);
  ASSERT_EQ(leftStand->transform()->parent(), nullptr);
  PlaceCart(c.failAt);
  Fail();
  ReviveAndResume();
  EXPECT_TRUE(Seated(leftStand, leftStandRb));
  EXPECT_TRUE(Seated(rightStand, rightStandRb));
  // The offset at which the stand was built under the seat: the revive has to restore the place as
  // well as the parent.
  EXPECT_EQ(leftStand->transform()->localPosition(), Vector3(-1.f, -1.f, 0.f));
  EXPECT_FALSE(ride->hasDetached);
  RunFor(3.0);  // at speed 4 the cart runs to the track's end
  // From 2 at speed 4, waypoint 4 is reached after 0.5 s and the detach follows at about 1.7 s,
  // well inside the 3 s.
  EXPECT_EQ(ride->hasDetached, c.detachesAgain);
  EXPECT_EQ(Seated(leftStand, leftStandRb), !c.detachesAgain);
}

INSTANTIATE_TEST_SUITE_P(Table, GliderRevive, ::testing::ValuesIn(kReviveCases), movement_test::NamedCase());

TEST_F(GliderTest, AReviveDropsADetachStillPendingFromBeforeTheCrash) {
  StartRide();
  PlaceCart(4.f);  // the shake starts; the stands would come off 1.2 s later
  RunFor(0.1);
  Fail();
  // Called without waiting for the ride to resume, because the checks below fall inside the
  // revive.
  ride->Revive();
  RunFor(1.15);  // the riders and stands are re-seated at 1 s; the old detach time has passed
  // By now 0.1 + 1.15 = 1.25 s have passed since the first shake, so a detach left over from it
  // would already have pulled the stand off.
  EXPECT_TRUE(Seated(leftStand, leftStandRb));
  EXPECT_FALSE(ride->hasDetached);
  RunFor(1.0);  // the cart still waits at waypoint 4: the new shake's detach comes 1.2 s after it
  // 2.15 s after the revive. The new shake starts at about 1 s and detaches at about 2.2 s, so
  // this check falls just before it and the next one, at 2.65 s, after it.
  EXPECT_FALSE(ride->hasDetached);
  RunFor(0.5);
  EXPECT_TRUE(ride->hasDetached);
}

TEST_F(GliderTest, TheNearestWaypointIsTheClosestInStraightDistanceFirstOfEquals) {
  // A track that turns back: waypoint 3 lies beside waypoint 0.
  track->SetWaypoints({{{0, 0, 0}, 0}, {{0, 0, 10}, 0}, {{10, 0, 10}, 0}, {{2, 0, 0}, 0}});
  struct Case {
    Vector3 cart;
    int expected;
  };
  // The third case is a tie: x = 1 is one unit from waypoint 0 and from waypoint 3, and the lower
  // index wins. The second is 0.1 from waypoint 3, although that waypoint is the last along the
  // track.
  const Case cases[] = {{{0.f, 0.f, 0.5f}, 0}, {{1.9f, 0.f, 0.f}, 3}, {{1.f, 0.f, 0.f}, 0},
                        {{0.f, 0.f, 9.f}, 1},  {{6.f, 0.f, 10.f}, 2}};
  cart->SetEnabled(false);  // the cart stays where a case puts it
  for (const Case& c : cases) {
    cart->transform()->SetPosition(c.cart);
    EXPECT_EQ(ride->GetClosestWaypointIndex(), c.expected) << c.cart.x << "," << c.cart.z;
  }
  track->transform()->SetPosition({0.f, 0.f, 100.f});  // waypoints are read in world space
  cart->transform()->SetPosition({0.f, 0.f, 109.f});
  EXPECT_EQ(ride->GetClosestWaypointIndex(), 1);
}

TEST_F(GliderTest, BothWingsTakeTheLeftWingsBankAndShakeInMirror) {
  ride->enableShake = true;
  ride->shakeIntensity = 3.f;
  // Both entries name waypoint 0, where the cart stands still. The first must win, so a bank
  // towards -50 would mean the later one was used.
  ride->waypointRotations = {{0, {0.f, 0.f, 20.f}}, {0, {0.f, 0.f, -50.f}}};
  StartRide();
  for (int frame = 0; frame < 30; ++frame) {
    // Taken before the frame, because the ride turns each wing onwards from the left wing's last
    // rotation, the previous frame's shake included.
    const Quaternion before = leftWing->localRotation();
    const float shakeBefore = ride->shakeTime;
    Step();
    const float dt = engine::Time::deltaTime();
    ASSERT_NEAR(ride->shakeTime, shakeBefore + dt * ride->shakeFrequency, 1e-5f);
    const Quaternion base = engine::Quat::Slerp(before, engine::Quat::Euler(0.f, 0.f, 20.f),
                                                engine::Mathf::Clamp01(dt * ride->rotationSpeed));
    // Noise around 0.5 is spread to both sides of zero and scaled by the intensity: 0.5 gives no
    // tilt, 0.75 gives 3 * 0.5 = 1.5 degrees. It is sampled at the shake time already advanced in
    // this frame.
    const float sx = 3.f * (2.f * (engine::Mathf::PerlinNoise(ride->shakeTime, 0.f) - 0.5f));
    const float sy = 3.f * (2.f * (engine::Mathf::PerlinNoise(0.f, ride->shakeTime) - 0.5f));
    ExpectQuatNear(leftWing->localRotation(), base * engine::Quat::Euler(sx, sy, 0.f));
    // The right wing starts from the left wing's base, not from its own rotation, and takes the
    // shake with the opposite sign.
    ExpectQuatNear(rightWing->localRotation(), base * engine::Quat::Euler(-sx, -sy, 0.f));
  }
  // Without the shake both wings settle on the first matching bank.
  ride->enableShake = false;
  RunFor(3.0);
  ExpectQuatNear(leftWing->localRotation(), engine::Quat::Euler(0.f, 0.f, 20.f));
  ExpectQuatNear(rightWing->localRotation(), leftWing->localRotation());
}

TEST_F(GliderTest, StandsShakeEveryFiftyMillisecondsAndComeOffAfterOnePointTwoSeconds) {
  StartRide();
  // The shake belongs to the waypoint before detachWaypointIndex, 5 - 1 = 4, so 3 is the last
  // waypoint at which nothing may happen.
  PlaceCart(3.f);
  EXPECT_FALSE(ride->hasShakenBeforeDetach);
  PlaceCart(4.f);
  ASSERT_TRUE(ride->hasShakenBeforeDetach);
  const double shakeStart = engine::Time::time();
  const Quaternion tilt = engine::Quat::Euler(1.f, 1.f, 1.f);
  // The first frame tilts; every 0.05 s the tilt comes and goes.
  std::vector<bool> tilted;
  for (int i = 0; i < 6; ++i) {
    // An untilted stand gives a dot of about 0.99989 with this tilt of one degree per axis, so the
    // limit has to be this close to 1 to tell the two apart.
    tilted.push_back(std::abs(engine::Quat::Dot(leftStand->transform()->localRotation(), tilt)) > 1.f - 1e-6f);
    RunFor(0.05);
  }
  EXPECT_EQ(tilted, (std::vector<bool>{true, false, true, false, true, false}));
  ASSERT_TRUE(RunUntil([this] { return ride->hasDetached; }, 2.0));
  EXPECT_NEAR(engine::Time::time() - shakeStart, 1.2, 0.05);
  for (auto [stand, body] : {std::pair{leftStand, leftStandRb}, std::pair{rightStand, rightStandRb}}) {
    EXPECT_EQ(stand->transform()->parent(), nullptr);
    // The detach must also clear the shake's tilt, whichever half of the 0.05 s rhythm it falls
    // in.
    ExpectQuatNear(stand->transform()->localRotation(), engine::Quat::Identity);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_NEAR(body->angularDrag(), 0.05f, 1e-6f);
  }
  testing_support::StepPhysics(engine(), 1);
  EXPECT_LT(leftStandRb->velocity().y, -1.f);  // the impulse of 10 straight down
  // Each rider moves to the hang target under the wing on their own side, exactly onto it, and so
  // follows that wing's bank.
  for (auto [rider, hang] : {std::pair{female, leftHang}, std::pair{male, rightHang}}) {
    EXPECT_TRUE(rider->GetBool("canHang"));
    EXPECT_EQ(rider->transform()->parent(), hang);
    EXPECT_EQ(rider->transform()->localPosition(), Vector3(0.f, 0.f, 0.f));
  }
}

class GliderCamera : public GliderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GliderCamera, OffsetsFollowTheWaypointsOnlyWhenAngleChangesAreOn) {
  const bool change = GetParam();
  ride->shouldChangeCameraAngle = change;
  ride->cameraOffsets = {{2, {0.f, 5.f, -12.f}}};
  StartRide();
  EXPECT_EQ(rideCamera->follow(), cart->transform());
  EXPECT_EQ(offsetBody->damping(), Vector3(1.5f, 1.5f, 1.5f));
  // The ride starts from the offset the camera body was built with, whether angle changes are on
  // or off.
  EXPECT_EQ(ride->currentOffset, Vector3(0.f, 3.f, -8.f));
  PlaceCart(2.f);
  // Leaves time for the offset to close in on the target, which is why the result is compared with
  // a tolerance. With changes off the offset must not move at all and is compared exactly.
  RunFor(4.0);
  const Vector3 offset = offsetBody->followOffset();
  if (change) {
    EXPECT_NEAR(offset.y, 5.f, 0.01f);
    EXPECT_NEAR(offset.z, -12.f, 0.01f);
    EXPECT_EQ(ride->currentOffset, offset);
  } else {
    EXPECT_EQ(offset, Vector3(0.f, 3.f, -8.f));
  }
}

// The parameter is a plain bool without a name field, so NamedCase cannot be used here.
INSTANTIATE_TEST_SUITE_P(OnAndOff, GliderCamera, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

TEST_F(GliderTest, TheRightRiderFallsAndTheCompletePanelFollowsTwoAndAQuarterSecondsLater) {
  game::LevelSelectionManager::currentLevelIndex = 20;
  record->_gameData.totalUnlockLevel = 20;
  record->_gameData.unlockSeason = 1;
  StartRide();
  // Waypoint 9 is the ride's fallWaypointIndex.
  PlaceCart(9.f);
  ASSERT_TRUE(male->GetBool("canFall"));
  const double fallAt = engine::Time::time();
  // The rider is still in the seat at 0.2 s and free at 0.3 s, so the fall animation starts before
  // the body is let go.
  RunFor(0.2);
  EXPECT_EQ(male->transform()->parent(), seat);
  RunFor(0.1);
  EXPECT_EQ(male->transform()->parent(), nullptr);
  EXPECT_FALSE(maleBody->isKinematic());
  testing_support::StepPhysics(engine(), 1);
  EXPECT_GT(maleBody->velocity().z, 0.f);  // pushed along (0, -1, 0.5)
  ASSERT_TRUE(RunUntil([this] { return CompletePanelShown(); }, 4.0));
  EXPECT_NEAR(engine::Time::time() - fallAt, 2.25, 0.05);
  // The id and the visible text are checked separately, since a new id alone does not show that
  // the text was refreshed.
  EXPECT_EQ(completeText->GetComponent<engine::LocalizedText>()->wordId(), DollyCartWingController::TamselDied_ID);
  EXPECT_EQ(completeText->text(), engine::Localization::GetText(219));
  EXPECT_EQ(Saved().totalUnlockLevel, 21);
  EXPECT_EQ(Saved().unlockSeason, 2);
  EXPECT_EQ(game::LevelSelectionManager::currentLevelIndex, 21);
}

struct ProgressCase {
  const char* name;
  // The current level index, the highest unlocked level and the unlocked season before the ride;
  // the expected values follow in the same order. Seasons count from 0, so 2 is the third.
  int index, saved, season;
  int expectIndex, expectSaved, expectSeason;
};
// The index goes up by one in each case, while the unlocked level rises only if the finished level
// was the highest: 20 of 20 gives 21, 20 of 24 stays 24.
const ProgressCase kProgressCases[] = {
    {"finishing the highest unlocked level raises it", 20, 20, 1, 21, 21, 2},
    {"a replay advances only the current index", 20, 24, 2, 21, 24, 2},
    {"an unlock of the first season only is raised to the third", 20, 20, 0, 21, 21, 2},
    {"the third season stays unlocked", 20, 20, 2, 21, 21, 2},
};

class GliderProgress : public GliderTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(GliderProgress, TheCompletionFollowsTheProgressRule) {
  const ProgressCase& c = GetParam();
  SCOPED_TRACE(c.name);
  // The index is static and shared between tests, so each case sets it. The record is changed in
  // memory only, so what Saved() reads back has to come from a later save.
  game::LevelSelectionManager::currentLevelIndex = c.index;
  record->_gameData.totalUnlockLevel = c.saved;
  record->_gameData.unlockSeason = c.season;
  StartRide();
  PlaceCart(9.f);
  ASSERT_TRUE(RunUntil([this] { return CompletePanelShown(); }, 4.0));
  EXPECT_EQ(game::LevelSelectionManager::currentLevelIndex, c.expectIndex);
  EXPECT_EQ(Saved().totalUnlockLevel, c.expectSaved);
  EXPECT_EQ(Saved().unlockSeason, c.expectSeason);
}

INSTANTIATE_TEST_SUITE_P(Table, GliderProgress, ::testing::ValuesIn(kProgressCases), movement_test::NamedCase());

TEST_F(GliderTest, ARideCompletesAndSavesOnceAlsoWhenARevivePassesTheFallAgain) {
  game::LevelSelectionManager::currentLevelIndex = 20;
  record->_gameData.totalUnlockLevel = 20;
  StartRide();
  PlaceCart(9.f);
  ASSERT_TRUE(RunUntil([this] { return CompletePanelShown(); }, 4.0));
  ASSERT_EQ(Saved().totalUnlockLevel, 21);
  Fail();
  ASSERT_TRUE(FailedPanelShown());
  engine::Prefs::SetString("data", "");  // any further save would show here
  ReviveAndResume();
  PlaceCart(9.f);  // the cart passes the fall waypoint again
  ASSERT_TRUE(male->GetBool("canFall"));
  ASSERT_TRUE(RunUntil([this] { return CompletePanelShown(); }, 4.0));
  // Running the progress rule a second time would have moved the index from 21 to 22.
  EXPECT_EQ(game::LevelSelectionManager::currentLevelIndex, 21);
  EXPECT_EQ(record->_gameData.totalUnlockLevel, 21);
  EXPECT_EQ(engine::Prefs::GetString("data"), "");
}

TEST_F(GliderTest, TheGliderFailureFlagIsClearedWhenARideSetsUpAndWhenItsControllerGoes) {
  // The flag is static and outlives any one controller, so a new ride has to clear what an earlier
  // one left, and a controller that goes has to clear its own.
  DollyCartWingController::failedWithGlider = true;  // left by a crash before a restart
  StartRide();
  EXPECT_FALSE(DollyCartWingController::failedWithGlider);
  Fail();
  ASSERT_TRUE(DollyCartWingController::failedWithGlider);
  engine::Object::Destroy(ride->gameObject());  // a trip home or a restart ends the scene
  Step();
  EXPECT_FALSE(DollyCartWingController::failedWithGlider);
}

}  // namespace
