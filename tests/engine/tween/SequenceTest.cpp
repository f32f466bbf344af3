/*
 * Runs sequences in a simulated world at 60 frames per second and compares what they write, and
 * the order of their callbacks, with a hand-worked timeline. The nested tweens write to the
 * fixture's x and y, and their callbacks append tagged entries to one event list, so a single
 * comparison covers both order and count. A sequence is built completely before the first Step,
 * because starting it closes it to additions. From then on the sequence drives its tweens, and
 * their own handles no longer control them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenWait.h"
#include "tests/support/SimWorld.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;

namespace {

// Holds the targets and the log as members because the tween lambdas keep references to them
// across frames; they have to outlive the tweens.
class SequenceTest : public testing_support::SimWorld {
 protected:
  float x = 0, y = 0;
  std::vector<std::string> events;

  // Captures v by reference but the tag by value, since the callbacks run long after the caller's
  // string is gone. Linear ease keeps the expected values simple fractions of the elapsed time.
  Tween Of(float& v, float end, float seconds, const std::string& tag) {
    return Tween::To<float>([&v] { return v; }, [&v](float n) { v = n; }, end, seconds)
        .SetEase(Ease::Linear)
        .OnStart([this, tag] { events.push_back(tag + ".start"); })
        .OnComplete([this, tag] { events.push_back(tag + ".complete"); })
        .OnKill([this, tag] { events.push_back(tag + ".kill"); });
  }
  std::function<void()> Mark(const std::string& tag) {
    return [this, tag] { events.push_back(tag); };
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  Sequence s = Sequence::Create();
  s.Append(Of(x, 1, 1, "a"))           // 0..1
      .Join(Of(y, 2, 0.5f, "b"))       // 0..0.5
      .AppendInterval(0.5f)            // 1..1.5
      .AppendCallback(Mark("cb"))      // at 1.5
      .Append(Of(x, 0, 1, "c"))        // 1.5..2.5
      .InsertCallback(0.25f, Mark("early"));
  s.OnComplete(Mark("s.complete"));
  EXPECT_FLOAT_EQ(s.duration(), 2.5f);
  Step(15);  // 0.25 s
  EXPECT_NEAR(x, 0.25f, 1e-3);
  EXPECT_NEAR(y, 1.f, 1e-3);
  EXPECT_EQ(events, (std::vector<std::string>{"a.start", "b.start", "early"}));
  // 89 frames in all, one short of the callback at 1.5 s, so a.complete must still be the latest
  // event.
  Step(74);  // 1.4833 s: in the interval
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 2);
  EXPECT_EQ(events.back(), "a.complete");
  Step(1);  // 1.5 s: the callback, then c takes its start values
  EXPECT_EQ(events.back(), "c.start");
  Step(30);  // 2 s: c half way from where a left x
  EXPECT_NEAR(x, 0.5f, 1e-3);
  Step(30);
  EXPECT_FLOAT_EQ(x, 0);
  // No kill entries appear although Of records them: a tween inside a sequence ends without its
  // OnKill being called.
  EXPECT_EQ(events, (std::vector<std::string>{"a.start", "b.start", "early", "b.complete", "a.complete", "cb",
                                              "c.start", "c.complete", "s.complete"}));
  EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, SecondTweenOnAPropertyStartsWhereTheFirstLeftIt) {
  engine::Transform* t = Create("Jelly")->transform();
  t->SetLocalScale({2, 2, 2});
  Sequence s = Sequence::Create();
  // Both end values are computed here, while the scale is still 2, giving 4.2 and 2. The start
  // values are not: if the second tween took its start now, it would run from 2 to 2 and the
  // object would jump.
  s.Append(engine::TransformTweens::Scale(t, t->localScale() * 2.1f, 0.5f).SetEase(Ease::OutBounce))
      .Append(engine::TransformTweens::Scale(t, t->localScale(), 0.5f).SetEase(Ease::InBounce));
  Step(30);
  EXPECT_NEAR(t->localScale().x, 4.2f, 1e-3);  // the second has not written yet
  Step(30);
  EXPECT_NEAR(t->localScale().x, 2.f, 1e-3);
}

TEST_F(SequenceTest, YoyoPassRunsBackAndFiresNoCallbacksOnTheWayBack) {
  // a: x 0 -> 1 over 0.5 s; then b: x 1 -> 3 (and y) over 0.455 s. A pass is 0.955 s.
  Sequence s = Sequence::Create();
  s.Append(Of(x, 1, 0.5f, "a")).AppendCallback(Mark("mid")).Append(Of(y, 1, 0.455f, "y")).Join(Of(x, 3, 0.455f, "b"));
  s.SetLoops(2, LoopType::Yoyo);
  Step(57);  // 0.95 s
  // 0.005 s of b is left, and b covers 2 units in 0.455 s, so x is about 2.978.
  EXPECT_NEAR(x, 3 - 2 * 0.005f / 0.455f, 1e-3);
  Step(27);  // 1.4 s: the playhead is back at 0.51, in b
  EXPECT_NEAR(x, 1 + 2 * 0.01f / 0.455f, 1e-3);
  Step(1);  // 1.4167 s: the playhead crosses back into a, and a, the earlier one, has the last word
  // Two passes last 1.91 s, so after 85 frames the playhead is at 1.91 - 1.4167 = 0.4933 s, and a
  // at 2 units per second gives about 0.987.
  EXPECT_NEAR(x, 2 * (1.91f - 85.f / 60), 1e-3);
  EXPECT_FLOAT_EQ(y, 0);
  Step(30);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "mid"), 1);
  EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheTop) {
  // A pass lasts 0.95 s, so pass ends fall between frames.
  Sequence s = Sequence::Create();
  s.AppendCallback(Mark("top")).Append(Of(x, 1, 0.5f, "a")).Append(Of(y, 1, 0.45f, "b")).AppendCallback(Mark("end"));
  s.SetLoops(3);
  // 1.25 - 0.95 leaves 0.3 s of the second pass, and 0.3 / 0.5 gives 0.6. y must be back at 0
  // although the first pass took it to 1.
  Step(75);  // 1.25 s: second pass, a 0.3 s in, b rewound
  EXPECT_NEAR(x, 0.6f, 1e-3);
  EXPECT_FLOAT_EQ(y, 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "top"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 1);
  Step(105);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "top"), 3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "b.complete"), 3);
  // Completion is reported for each pass, but the start of a nested tween only the first time.
  EXPECT_EQ(std::count(events.begin(), events.end(), "a.start"), 1);
}

TEST_F(SequenceTest, KillingTheSequenceSilencesItsTweensAndNestedControlsAreIgnored) {
  Tween a = Of(x, 1, 1, "a");
  Sequence s = Sequence::Create();
  s.Append(a).OnKill(Mark("s.kill"));
  a.Pause();  // the sequence drives it
  a.Kill();
  Step(30);
  EXPECT_NEAR(x, 0.5f, 1e-3);
  s.Kill();
  EXPECT_EQ(events, (std::vector<std::string>{"a.start", "s.kill"}));
  EXPECT_FALSE(a.isActive());
  Step(30);
  EXPECT_NEAR(x, 0.5f, 1e-3);
}

TEST_F(SequenceTest, CompleteRunsEverythingToTheEndInOrder) {
  Sequence s = Sequence::Create();
  s.Append(Of(x, 1, 1, "a")).AppendCallback(Mark("cb")).Append(Of(y, 1, 1, "b"));
  Step(6);
  // Only 0.1 s has passed, so the callback and all of b are still ahead; completing must run
  // through them in timeline order rather than just write the end values.
  s.Complete();
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"a.start", "a.complete", "cb", "b.start", "b.complete"}));
  EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, NothingIsAddedOnceStartedAndATweenBelongsToOneSequence) {
  Tween a = Of(x, 1, 1, "a");
  Sequence first = Sequence::Create();
  Sequence second = Sequence::Create();
  first.Append(a);
  second.Append(a);
  // The second Append was refused because a already belongs to first, so this sequence stays
  // empty.
  EXPECT_FLOAT_EQ(second.duration(), 0.f);
  Step(1);
  first.Append(Of(y, 1, 1, "late"));
  EXPECT_FLOAT_EQ(first.duration(), 1.f);
  EXPECT_TRUE(Logged("Sequence: adding a tween refused, the sequence has already started"));
}

TEST_F(SequenceTest, NestedDelayMovesTheTweenAlongTheTimeline) {
  Sequence s = Sequence::Create();
  // The delay becomes part of the timeline: 0.5 s of waiting plus 0.5 s of motion make the
  // duration 1 s.
  s.Append(Of(x, 1, 0.5f, "a").SetDelay(0.5f));
  EXPECT_FLOAT_EQ(s.duration(), 1.f);
  Step(30);
  EXPECT_FLOAT_EQ(x, 0);
  Step(15);
  EXPECT_NEAR(x, 0.5f, 1e-3);
}

}  // namespace
