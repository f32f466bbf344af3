/*
 * Checks the tweens that move, scale and turn a Transform, mostly by reading the object at the
 * start, the middle and the end of a one-second linear run. A table holds one row for each kind of
 * tween, with a function that builds the object and hands back a reader, so one loop can drive
 * them all. Rotations get further tests for direction, axes, relative ends and reversed starts,
 * and are compared as angles on a circle. The last test ties the tweens to the life of their
 * object. Step counts frames at 60 per second, so 30 is half of a run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/SimWorld.h"

using engine::Ease;
using engine::Quaternion;
using engine::RotateMode;
using engine::Transform;
using engine::TransformTweens;
using engine::Tween;
using engine::Vector3;
namespace Quat = engine::Quat;

namespace {

class TransformTweensTest : public testing_support::SimWorld {
 public:
  // Public, unlike the angle helper, because the lambdas in the case table call it from outside
  // the class. The position is local, so with a parent it is an offset from that parent.
  Transform* Thing(const Vector3& position = {0, 0, 0}, Transform* parent = nullptr) {
    Transform* t = Create("Thing", parent)->transform();
    t->SetLocalPosition(position);
    return t;
  }

 protected:
  // Angles compared on the circle, so 360 and 0 agree.
  static void ExpectAngles(const Vector3& actual, const Vector3& expected, const std::string& where) {
    // Each axis is compared by itself, so the expected values must use the same Euler form that
    // the engine reads back. A reading of 359.98 against 0 differs by 0.02 and passes.
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(engine::Mathf::DeltaAngle(actual[i], expected[i]), 0.f, 0.05f) << where << " axis " << i;
  }
};

// One row of the table. The reader decides the space of the expected values: a row that reads
// position() lists world coordinates even if the tween works in local ones.
struct KindCase {
  std::string name;
  // Makes the object and its tween (1 s, linear); returns what to read.
  std::function<std::function<Vector3()>(TransformTweensTest&)> make;
  Vector3 start, middle, end;
  // Set for rows whose reader returns Euler angles in degrees; these go through ExpectAngles
  // instead of a plain difference.
  bool angles = false;
};

TEST_F(TransformTweensTest, EveryKindAtStartMiddleAndEnd) {
  const KindCase cases[] = {
      {"Move", [](TransformTweensTest& f) {
         Transform* t = f.Thing({1, 2, 3});
         TransformTweens::Move(t, {3, 2, -1}, 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->position(); });
       }, {1, 2, 3}, {2, 2, 1}, {3, 2, -1}},
      {"LocalMove under a moved parent", [](TransformTweensTest& f) {
         // The parent sits at x = 10, so the local end (0, 4, 0) must show up as (10, 4, 0) in
         // world space. A tween that wrote world positions would lose the 10.
         Transform* t = f.Thing({0, 0, 0}, f.Thing({10, 0, 0}));
         TransformTweens::LocalMove(t, {0, 4, 0}, 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->position(); });
       }, {10, 0, 0}, {10, 2, 0}, {10, 4, 0}},
      {"MoveY", [](TransformTweensTest& f) {
         Transform* t = f.Thing({1, 2, 3});
         // Only y may change: it runs from 2 to 6 and passes 4 half way, while x and z keep 1 and
         // 3.
         TransformTweens::MoveY(t, 6, 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->position(); });
       }, {1, 2, 3}, {1, 4, 3}, {1, 6, 3}},
      {"LocalMoveZ", [](TransformTweensTest& f) {
         Transform* t = f.Thing({1, 2, 3}, f.Thing({0, 5, 0}));
         TransformTweens::LocalMoveZ(t, -1, 1).SetEase(Ease::Linear);
         // Reads the local position, so the parent's offset of 5 in y must not appear.
         return std::function<Vector3()>([t] { return t->localPosition(); });
       }, {1, 2, 3}, {1, 2, 1}, {1, 2, -1}},
      {"Scale", [](TransformTweensTest& f) {
         Transform* t = f.Thing();
         TransformTweens::Scale(t, {3, 1, 2}, 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->localScale(); });
       }, {1, 1, 1}, {2, 1, 1.5f}, {3, 1, 2}},
      {"Scale uniform", [](TransformTweensTest& f) {
         Transform* t = f.Thing();
         TransformTweens::Scale(t, 2.f, 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->localScale(); });
       }, {1, 1, 1}, {1.5f, 1.5f, 1.5f}, {2, 2, 2}},
      {"ScaleY", [](TransformTweensTest& f) {
         Transform* t = f.Thing();
         TransformTweens::ScaleY(t, 0.4f, 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->localScale(); });
       }, {1, 1, 1}, {1, 0.7f, 1}, {1, 0.4f, 1}},
      {"LocalRotate Euler", [](TransformTweensTest& f) {
         Transform* t = f.Thing({0, 0, 0}, f.Thing());
         // The parent is turned so that local and world rotation differ; the local yaw must still
         // run from 0 to 90 with 45 half way.
         t->parent()->SetLocalRotation(Quat::Euler(0, 30, 0));
         TransformTweens::LocalRotate(t, Vector3(0, 90, 0), 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->localEulerAngles(); });
       }, {0, 0, 0}, {0, 45, 0}, {0, 90, 0}, true},
      {"Rotate to a quaternion", [](TransformTweensTest& f) {
         Transform* t = f.Thing();
         TransformTweens::Rotate(t, Quat::Euler(90, 0, 0), 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->eulerAngles(); });
       }, {0, 0, 0}, {45, 0, 0}, {90, 0, 0}, true},
      {"LookAt", [](TransformTweensTest& f) {
         Transform* t = f.Thing({1, 0, 0});
         // From (1, 0, 0) the target lies straight along +x, which is a yaw of 90.
         TransformTweens::LookAt(t, {11, 0, 0}, 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->eulerAngles(); });
       }, {0, 0, 0}, {0, 45, 0}, {0, 90, 0}, true},
      {"Path", [](TransformTweensTest& f) {
         Transform* t = f.Thing();
         // The path begins at the object's own position, which is not in the list. Both legs are 2
         // long, so half the time ends exactly at the corner.
         TransformTweens::Path(t, {{2, 0, 0}, {2, 0, 2}}, 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->position(); });
       }, {0, 0, 0}, {2, 0, 0}, {2, 0, 2}},
      {"LocalPath under a moved parent", [](TransformTweensTest& f) {
         Transform* t = f.Thing({0, 0, 0}, f.Thing({0, 0, 5}));
         // Progress follows distance, not the number of points. The legs are 3 and 4 long, so half
         // way is 3.5: all of the first leg and 0.5 of the second, giving (0.5, 3, 0) and, with
         // the parent's offset, (0.5, 3, 5).
         TransformTweens::LocalPath(t, {{0, 3, 0}, {4, 3, 0}}, 1).SetEase(Ease::Linear);
         return std::function<Vector3()>([t] { return t->position(); });
       }, {0, 0, 5}, {0.5f, 3, 5}, {4, 3, 5}},
  };
  for (const KindCase& c : cases) {
    // Builds the object and starts its tween now, inside the loop; building all rows first would
    // let the later tweens run during the earlier rows' steps.
    std::function<Vector3()> read = c.make(*this);
    auto expect = [&](const Vector3& want, const char* when) {
      const std::string where = c.name + " at " + when;
      if (c.angles) {
        ExpectAngles(read(), want, where);
        return;
      }
      Vector3 got = read();
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << where << " axis " << i;
    };
    // Read before any frame has run, so this also shows that creating a tween leaves the object
    // where it was.
    expect(c.start, "start");
    Step(30);
    expect(c.middle, "middle");
    Step(30);
    expect(c.end, "end");
  }
}

TEST_F(TransformTweensTest, CurvedPathPassesThroughItsPointsAtAnEvenSpeed) {
  Transform* t = Thing();
  TransformTweens::Path(t, {{1, 1, 0}, {2, 0, 0}}, 1, engine::PathType::CatmullRom).SetEase(Ease::Linear);
  // A quarter of the time on a linear ease is a quarter of the length. On straight legs that would
  // be (0.5, 0.5, 0).
  Step(15);
  const Vector3 quarter = t->position();
  EXPECT_GT(quarter.y, 0.5f + 0.05f);  // bows out above the straight line to (1, 1)
  Step(15);
  EXPECT_NEAR(engine::Vec3::Distance(t->position(), {1, 1, 0}), 0.f, 0.01f);  // a symmetric path: half way is the top
  Step(30);
  EXPECT_NEAR(engine::Vec3::Distance(t->position(), {2, 0, 0}), 0.f, 1e-4f);
}

// Yaws in degrees. The start and end are passed on as written, while quarter and middle are the
// headings expected after 15 and 30 frames.
struct ModeCase {
  std::string name;
  float startYaw;
  float endYaw;
  RotateMode mode;
  float quarter, middle;
};

TEST_F(TransformTweensTest, FastTurnsTheShortWayAndBeyond360TurnsTheWholeWay) {
  // From 350 to 10, Fast turns +20, so a quarter is 355 and the middle 360, that is 0.
  // FastBeyond360 takes the numbers literally and turns -340: 350 - 85 = 265, then 350 - 170 =
  // 180.
  const ModeCase cases[] = {
      {"Fast across 0", 350, 10, RotateMode::Fast, 355, 0},
      {"Beyond360 back across", 350, 10, RotateMode::FastBeyond360, 265, 180},
      {"Beyond360 past a full turn", 0, 450, RotateMode::FastBeyond360, 112.5f, 225},
      {"Fast to a negative angle", 0, -90, RotateMode::Fast, 337.5f, 315},
  };
  for (const ModeCase& c : cases) {
    Transform* t = Thing();
    t->SetLocalRotation(Quat::Euler(0, c.startYaw, 0));
    TransformTweens::LocalRotate(t, Vector3(0, c.endYaw, 0), 1, c.mode).SetEase(Ease::Linear);
    Step(15);
    ExpectAngles(t->localEulerAngles(), {0, c.quarter, 0}, c.name + " at a quarter");
    Step(15);
    ExpectAngles(t->localEulerAngles(), {0, c.middle, 0}, c.name + " at the middle");
    Step(30);
    // The end may lie outside one turn: 450 is read back as 90, and the comparison on the circle
    // accepts it.
    ExpectAngles(t->localEulerAngles(), {0, c.endYaw, 0}, c.name + " at the end");
  }
}

TEST_F(TransformTweensTest, AxisAddModesTurnAboutWorldOrLocalAxes) {
  // Tilting by 90 about z lays the object's own y axis along the world x axis. Without this tilt
  // both modes would turn about the same axis and give equal results.
  const Quaternion start = Quat::Euler(0, 0, 90);
  const Quaternion turn = Quat::Euler(0, 90, 0);
  Transform* world = Thing();
  Transform* local = Thing();
  world->SetRotation(start);
  local->SetRotation(start);
  TransformTweens::Rotate(world, Vector3(0, 90, 0), 1, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
  TransformTweens::Rotate(local, Vector3(0, 90, 0), 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
  Step(30);
  // Multiplying on the left applies the turn after the start rotation, about a world axis; in the
  // local case below the turn stands on the right.
  EXPECT_LT(Quat::Angle(world->rotation(), Quat::Euler(0, 45, 0) * start), 0.05f);
  Step(30);
  EXPECT_LT(Quat::Angle(world->rotation(), turn * start), 0.05f);
  EXPECT_LT(Quat::Angle(local->rotation(), start * turn), 0.05f);
  // Guards the test itself: the two results must be far apart, or the checks above could not tell
  // the modes apart.
  EXPECT_GT(Quat::Angle(world->rotation(), local->rotation()), 45.f);
}

TEST_F(TransformTweensTest, RelativeAndFromRotations) {
  Transform* a = Thing();
  a->SetLocalRotation(Quat::Euler(0, 30, 0));
  // Relative adds the end value to the start: 30 + 90 = 120, with 75 half way. The modifier is set
  // after creation and still counts, because no frame has run.
  TransformTweens::LocalRotate(a, Vector3(0, 90, 0), 1).SetRelative().SetEase(Ease::Linear);
  Transform* b = Thing();
  // From swaps the ends, so the turn begins at 90 and comes home to the object's own 0.
  TransformTweens::LocalRotate(b, Vector3(0, 90, 0), 1).From().SetEase(Ease::Linear);
  Step(30);
  ExpectAngles(a->localEulerAngles(), {0, 75, 0}, "relative middle");
  ExpectAngles(b->localEulerAngles(), {0, 45, 0}, "from middle");
  Step(30);
  ExpectAngles(a->localEulerAngles(), {0, 120, 0}, "relative end");
  ExpectAngles(b->localEulerAngles(), {0, 0, 0}, "from end");
}

TEST_F(TransformTweensTest, TransformTweensDieWithTheirObjectAndAnswerToKillByTarget) {
  Transform* a = Thing();
  Transform* b = Thing();
  Tween ta = TransformTweens::Move(a, {5, 0, 0}, 1);
  Tween tb = TransformTweens::Scale(b, 3.f, 1);
  // The transform itself is the tween's target without any SetTarget call, and a tween counts as
  // running before its first frame.
  EXPECT_TRUE(Tween::IsTweening(a));
  Step(5);
  engine::Object::Destroy(a->gameObject());
  EXPECT_EQ(Tween::KillTarget(b), 1);
  // Destroy takes effect at the end of a frame, so ta needs a step to notice; tb was already ended
  // by the KillTarget call.
  Step(2);
  EXPECT_FALSE(ta.isActive());
  EXPECT_FALSE(tb.isActive());
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
