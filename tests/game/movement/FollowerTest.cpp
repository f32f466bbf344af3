// The followers of a push interaction: how the two kinds differ (a table), their stepped turns,
// and that a destroyed follower leaves every pushing object it followed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/physics/Rigidbody.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Movement/PushingObject.h"
#include "game/Movement/RotateOrMoveWithPushingObject.h"
#include "game/Movement/RotatePlateSmoothly.h"
#include "game/Movement/RotationBlockTrigger.h"
#include "tests/game/movement/MovementWorld.h"
#include "tests/support/PhysicsHelpers.h"

namespace game {
namespace {

// The using lines make inherited helpers public, because the table's lambdas are not members of
// the fixture and could not call them otherwise.
class FollowerTest : public MovementWorld {
 public:  // for the table's rows
  using MovementWorld::Stick;
  using TriggerWorld::Control;
  using TriggerWorld::p2;
  using testing_support::SimWorld::LoggedPart;
  using testing_support::SimWorld::RunFor;

  // Makes a pusher that is already enabled and takes no input, so a follower turns only when a
  // test raises an event by hand.
  PushingObject* MakePusher(const char* name) {
    auto* go = Create(name);
    go->transform()->SetPosition({20.f, 0.f, 20.f});
    auto* p = go->AddComponent<PushingObject>();
    p->IsPushingObjectEnabled = true;  // as once its opening has ended
    p->selectInputAction = InputAction::None;  // only the test raises its events
    return p;
  }
  // Works for either kind of follower and gives both the same setup: two records, each with its
  // own child part, turning about the up axis. One event with input 1 then turns a part by 50 x
  // 0.02 = 1 degree.
  template <class F>
  F* MakeFollower(PushingObject* pusher) {
    auto* go = Create("Follower");
    auto* f = go->AddComponent<F>();
    f->pushingObjects.emplace_back(pusher);
    for (TransformObjectProperties* r : {&f->firstTransformObject, &f->secondTransformObject}) {
      r->TransformObject = Create("Part", go->transform())->transform();
      r->RotationDirection = RotationDirection::Up;
      r->Speed = 50.f;  // degrees per unit of input and second
    }
    return f;
  }

  // Euler angles come back between 0 and 360, so anything above 180 is shifted down: 350 is
  // reported as -10, which lets negative turns be compared directly.
  static float Yaw(const TransformObjectProperties& r) {
    float y = r.TransformObject->eulerAngles().y;
    return y > 180.f ? y - 360.f : y;
  }
};

// What the two followers do differently, one row per point.
struct Difference {
  // A row names a point, prepares and drives a follower with act, reads one number with measure,
  // and gives the number expected of each kind.
  const char* name;
  std::function<void(FollowerTest&, PushingObjectFollower&, PushingObject&)> act;
  std::function<float(FollowerTest&, PushingObjectFollower&, PushingObject&)> measure;
  float rotateOrMove;
  float rotatePlate;
};

// Rounded to whole degrees, because the table compares with exact equality and small float errors
// would otherwise fail it.
float YawOfFirst(FollowerTest&, PushingObjectFollower& f, PushingObject&) {
  float y = f.firstTransformObject.TransformObject->eulerAngles().y;
  return std::round(y > 180.f ? y - 360.f : y);
}

// In the first row, subscribing twice leaves one subscription on RotateOrMoveWithPushingObject but
// two on RotatePlateSmoothly, so the latter would answer each event twice.
const Difference kDifferences[] = {
    {"SubscribingTwice",
     [](FollowerTest&, PushingObjectFollower& f, PushingObject&) { f.OnSubscribeEvent(), f.OnSubscribeEvent(); },
     [](FollowerTest&, PushingObjectFollower&, PushingObject& p) { return float(p.OnObjectRotated.SubscriberCount()); },
     1.f, 2.f},
    {"ABoxBlocksPositiveTurns",
     [](FollowerTest&, PushingObjectFollower& f, PushingObject& p) {
       f.OnSubscribeEvent();
       // With the flag set, RotateOrMoveWithPushingObject refuses the positive turns and stays at
       // 0, while RotatePlateSmoothly ignores the flag and reaches 10.
       AppConstant::IsRotatingObjectTrigger = true;
       for (int i = 0; i < 10; ++i) p.OnObjectRotated.Raise(1.f);  // 10 x 50 x 0.02 = 10 degrees
     },
     YawOfFirst, 0.f, 10.f},
    {"NegativeTurnsPassTheBox",
     [](FollowerTest&, PushingObjectFollower& f, PushingObject& p) {
       f.OnSubscribeEvent();
       AppConstant::IsRotatingObjectTrigger = true;
       // The same ten events in the other direction turn both kinds by -10, so the flag blocks one
       // direction only.
       for (int i = 0; i < 10; ++i) p.OnObjectRotated.Raise(-1.f);
     },
     YawOfFirst, -10.f, -10.f},
    {"ClampedEuler",
     [](FollowerTest&, PushingObjectFollower& f, PushingObject& p) {
       // The clamp allows 0 to 30 degrees about Y. Sixty events of one degree stop at 30 on the
       // follower that honours it and reach 60 on the other.
       f.firstTransformObject.RotateLimitProperties.IsSmoothRotationClamp = true;
       f.firstTransformObject.clamDirection = Axis::Y;
       f.firstTransformObject.clampMin = 0.f;
       f.firstTransformObject.clampMax = 30.f;
       f.OnSubscribeEvent();
       for (int i = 0; i < 60; ++i) p.OnObjectRotated.Raise(1.f);  // asks for 60 degrees
     },
     YawOfFirst, 30.f, 60.f},
    {"FrozenWaterHoldsBothRecords",
     [](FollowerTest&, PushingObjectFollower& f, PushingObject& p) {
       // Only the first record is barred from turning in frozen water. RotatePlateSmoothly
       // nevertheless holds both, and RotateOrMoveWithPushingObject turns both.
       f.firstTransformObject.CanRotateWhileFreeze = false;
       AppConstant::IsWaterFreezed = true;
       f.OnSubscribeEvent();
       for (int i = 0; i < 10; ++i) p.OnObjectRotated.Raise(1.f);
     },
     [](FollowerTest&, PushingObjectFollower& f, PushingObject&) {
       // The two yaws are added to test both records with one number: 10 + 10 = 20 when both
       // turned, 0 when neither did.
       return std::round(FollowerTest::Yaw(f.firstTransformObject) + FollowerTest::Yaw(f.secondTransformObject));
     },
     20.f, 0.f},
    {"MovesByPlayer1sStickOrTheControlledOnes",
     [](FollowerTest& w, PushingObjectFollower& f, PushingObject& p) {
       f.firstTransformObject.inputAction = InputAction::Movement;
       f.firstTransformObject.RotationDirection = RotationDirection::Forward;
       f.firstTransformObject.Speed = 1.f;
       f.OnSubscribeEvent();
       // Player 2 is in control while the stick of player 1 is pushed, which separates a follower
       // that reads player 1's stick from one that reads the controlled player's.
       w.Control(w.p2);
       FollowerTest::Stick(1, 1.f);
       w.RunFor(0.5);
       // The events carry a zero vector, so any movement must come from the stick: 10 x 1 x 0.02 =
       // 0.2 units, measured as 20 hundredths.
       for (int i = 0; i < 10; ++i) p.OnObjectMoved.Raise(engine::Vector3(0.f, 0.f, 0.f));
     },
     [](FollowerTest&, PushingObjectFollower& f, PushingObject&) {
       return std::round(f.firstTransformObject.TransformObject->localPosition().z * 100.f);
     },
     20.f, 0.f},
    {"LogsWhereAStepEnds",
     [](FollowerTest&, PushingObjectFollower& f, PushingObject& p) {
       // Turning by angle makes a single full event start a whole step, so one raise is enough
       // here.
       f.firstTransformObject.RotateLimitProperties.RotationWithAngle = true;
       f.OnSubscribeEvent();
       p.OnObjectRotated.Raise(1.f);
     },
     [](FollowerTest& w, PushingObjectFollower&, PushingObject&) {
       // The logged quaternion is a quarter turn about Y, the end of a 90-degree step. Whether the
       // line was found becomes 1 or 0, so it fits the table's number column.
       return float(w.LoggedPart("End Rotation Value: (0.00000, 0.70711, 0.00000, 0.70711)"));
     },
     0.f, 1.f},
};

class Differences : public FollowerTest, public ::testing::WithParamInterface<Difference> {};

TEST_P(Differences, OfTheTwoFollowers) {
  const Difference& d = GetParam();
  PushingObject* a = MakePusher("PusherA");
  auto* rotateOrMove = MakeFollower<RotateOrMoveWithPushingObject>(a);
  d.act(*this, *rotateOrMove, *a);
  EXPECT_EQ(d.measure(*this, *rotateOrMove, *a), d.rotateOrMove) << "RotateOrMoveWithPushingObject";

  // The flags are static and outlive the first follower, so they are cleared before the second
  // takes its turn. The captured log, the control and the stick are reset too, and a fresh pusher
  // keeps the first follower from reacting to the second's events.
  AppConstant::IsRotatingObjectTrigger = AppConstant::IsWaterFreezed = false;
  engine::Log::ClearCapture();
  Control(p1);
  Stick(1, 0.f);
  PushingObject* b = MakePusher("PusherB");
  auto* rotatePlate = MakeFollower<RotatePlateSmoothly>(b);
  d.act(*this, *rotatePlate, *b);
  EXPECT_EQ(d.measure(*this, *rotatePlate, *b), d.rotatePlate) << "RotatePlateSmoothly";
}

INSTANTIATE_TEST_SUITE_P(Table, Differences, ::testing::ValuesIn(kDifferences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowerTest, AStepStartsOnlyAtFullInputAndALimitedOneIsRefusedOnceItWouldPassTheLimit) {
  PushingObject* pusher = MakePusher("Pusher");
  auto* f = MakeFollower<RotateOrMoveWithPushingObject>(pusher);
  TransformObjectProperties& r = f->firstTransformObject;
  r.RotateLimitProperties.RotationWithAngle = true;
  r.RotateLimitProperties.IsRotationLimited = true;
  // The counted rotation starts at 90 although the part itself stands at 0. After one step the
  // count is therefore 180 while the yaw is only 90.
  r.RotateLimitProperties.CurrentRotation = 90.f;
  r.EnableParticle = true;
  r.Particle = Create("Sparks");
  f->OnSubscribeEvent();

  // Just short of full input nothing starts, and the particle stays off as well.
  pusher->OnObjectRotated.Raise(0.99f);
  EXPECT_FALSE(r.isRotating);
  EXPECT_FALSE(r.Particle->activeSelf());
  pusher->OnObjectRotated.Raise(1.f);
  EXPECT_TRUE(r.isRotating);
  EXPECT_TRUE(r.Particle->activeSelf());
  RunFor(3.05);
  EXPECT_EQ(r.RotateLimitProperties.CurrentRotation, 180.f);
  EXPECT_NEAR(Yaw(r), 90.f, 1e-3f);
  // The step still counts as running for a while after the angle is reached, and the next one is
  // raised only once that has ended. The refusal below is then due to the limit, not to a step in
  // progress.
  RunFor(1.0);
  ASSERT_FALSE(r.isRotating);
  pusher->OnObjectRotated.Raise(1.f);  // 270 would pass 180
  EXPECT_FALSE(r.isRotating);
  EXPECT_FALSE(r.Particle->activeSelf());
  EXPECT_EQ(r.RotateLimitProperties.CurrentRotation, 180.f);
}

TEST_F(FollowerTest, AFollowerFollowsEveryPusherItJoinedAndLeavesAllWhenDestroyed) {
  PushingObject* a = MakePusher("PusherA");
  PushingObject* b = MakePusher("PusherB");
  // With b disabled, the first subscription can only pick a.
  b->IsPushingObjectEnabled = false;
  auto* f = MakeFollower<RotateOrMoveWithPushingObject>(a);
  f->pushingObjects.emplace_back(b);
  f->OnSubscribeEvent();  // a runs
  // With no enabled pusher left the lookup finds none, yet the follower keeps the last one it
  // joined, and subscribing again falls back on it.
  a->IsPushingObjectEnabled = false;
  EXPECT_EQ(f->GetPushingObject(), nullptr);
  EXPECT_EQ(f->currentPushingObject.Get(), a);  // kept
  f->OnSubscribeEvent();  // nothing new runs: a again, not doubled
  EXPECT_EQ(a->OnObjectRotated.SubscriberCount(), 1);
  b->IsPushingObjectEnabled = true;
  f->OnSubscribeEvent();
  EXPECT_EQ(f->currentPushingObject.Get(), b);

  // Joining b did not end the subscription to a, so one event from each turns the part by -1
  // degree twice.
  a->OnObjectRotated.Raise(-1.f);
  b->OnObjectRotated.Raise(-1.f);
  EXPECT_NEAR(Yaw(f->firstTransformObject), -2.f, 1e-3f);  // both drive it

  // Destroying the follower must remove its handlers from both pushers, not just the current one.
  // Otherwise the two events raised below would call into an object that no longer exists.
  engine::Object::DestroyImmediate(f->gameObject());
  EXPECT_EQ(a->OnObjectRotated.SubscriberCount(), 0);
  EXPECT_EQ(a->OnObjectMoved.SubscriberCount(), 0);
  EXPECT_EQ(b->OnObjectRotated.SubscriberCount(), 0);
  a->OnObjectRotated.Raise(1.f);
  b->OnObjectMoved.Raise(engine::Vector3(1.f, 0.f, 0.f));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(FollowerTest, ABoxInTheBlockVolumeSetsTheFlagUntilItLeaves) {
  auto* volume = Create("Block volume");
  volume->transform()->SetPosition({0.f, 0.f, 30.f});
  auto* box = volume->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  volume->AddComponent<RotationBlockTrigger>();
  auto* crate = Create("Crate");
  crate->transform()->SetPosition({0.f, 0.f, 40.f});
  crate->AddComponent<engine::BoxCollider>();
  // The crate has a kinematic body so that physics reports it entering and leaving the trigger
  // while the test moves it by its transform.
  crate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* stranger = Create("Stranger");
  stranger->transform()->SetPosition({0.f, 0.f, 50.f});
  stranger->AddComponent<engine::BoxCollider>();
  stranger->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  // Lets physics register everything while the crate and the stranger are still well outside the
  // volume, so that moving them in later counts as an entry.
  testing_support::StepPhysics(engine(), 2);

  testing_support::MoveInto(stranger, box);  // untagged: nothing
  testing_support::StepPhysics(engine(), 2);
  EXPECT_FALSE(AppConstant::IsRotatingObjectTrigger);
  // The tag is set before the crate enters, since it is what tells the crate from the untagged
  // stranger.
  crate->SetTag("Box");
  testing_support::MoveInto(crate, box);
  testing_support::StepPhysics(engine(), 2);
  EXPECT_TRUE(AppConstant::IsRotatingObjectTrigger);
  // The stranger is not moved out, so the flag has to clear when the box leaves even though
  // another object is still in the volume.
  crate->transform()->SetPosition({0.f, 0.f, 40.f});
  testing_support::StepPhysics(engine(), 2);
  EXPECT_FALSE(AppConstant::IsRotatingObjectTrigger);
}

}  // namespace
}  // namespace game
