/*
 * Checks single tweens in a simulated world that advances at 60 frames per second: timing, loops,
 * playback control, lookup by target or id, callbacks, failures and waiting from a coroutine. Most
 * tests animate the fixture's one float and log the callbacks in one list, so the value shows how
 * far a tween came and the list shows what it reported. A tween begins to write with the first
 * Step after it is made, and its handle can still be asked about its state after it has died. A
 * destroyed target ends its tween without any callback, which is why the coroutine tests treat
 * that case by itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenWait.h"
#include "tests/support/SimWorld.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;

namespace {

// Value and events live in the fixture because the lambdas of Number reach them through this;
// tests that run several cases reset both by hand.
class TweenTest : public testing_support::SimWorld {
 protected:
  float value = 0;
  std::vector<std::string> events;

  // value -> end over `seconds`, linear, recording its callbacks.
  Tween Number(float end, float seconds, const std::string& tag = "t") {
    // Tweens made here all write the same float, which the test of competing tweens depends on.
    // The tag tells their callbacks apart in the shared list.
    return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds)
        .SetEase(Ease::Linear)
        .OnStart([this, tag] { events.push_back(tag + ".start"); })
        .OnComplete([this, tag] { events.push_back(tag + ".complete"); })
        .OnKill([this, tag] { events.push_back(tag + ".kill"); });
  }
};

TEST_F(TweenTest, RunsOnScaledTimeFromStartToEndThenCompletesAndDies) {
  Tween t = Number(10, 1);
  EXPECT_FLOAT_EQ(value, 0);
  Step(30);
  EXPECT_NEAR(value, 5, 1e-4);
  EXPECT_TRUE(t.isPlaying());
  Step(30);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(events, (std::vector<std::string>{"t.start", "t.complete", "t.kill"}));
  // Runs past the end to show that a dead tween writes nothing more.
  Step(10);
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
  engine::Time::SetTimeScale(0.5f);
  float unscaled = 0;
  Tween a = Number(1, 1);
  Tween b = Tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
                .SetEase(Ease::Linear)
                .SetUnscaled();
  // Half a second of frames is 0.25 s of scaled time, but still 0.5 s for the unscaled tween.
  Step(30);
  EXPECT_NEAR(value, 0.25f, 1e-4);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4);
  // A scale of zero freezes the scaled tween where it is, while the other one finishes its second
  // half.
  engine::Time::SetTimeScale(0);
  Step(30);
  EXPECT_NEAR(value, 0.25f, 1e-4);
  EXPECT_FLOAT_EQ(unscaled, 1.f);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
  Tween t = Number(10, 1).SetDelay(0.5f);
  Step(15);
  // Waiting is not yet running: OnStart is held back until the delay has passed.
  EXPECT_TRUE(events.empty());
  value = 4;  // moved by something else while the tween waits
  Step(15);   // delay over
  EXPECT_EQ(events, (std::vector<std::string>{"t.start"}));
  Step(30);
  EXPECT_NEAR(value, 7, 1e-3);  // half way from 4 to 10
}

TEST_F(TweenTest, RelativeAndFromEnds) {
  value = 2;
  // The handle is dropped at once; the tween still runs, so nobody has to hold it. The end is 2 +
  // 3 = 5.
  Number(3, 1).SetRelative();
  Step(60);
  EXPECT_FLOAT_EQ(value, 5);

  value = 2;
  Number(8, 1, "f").From();
  Step(1);
  EXPECT_NEAR(value, 8 - 6.f / 60, 1e-4);  // jumps to 8 and heads back to 2
  Step(59);
  EXPECT_FLOAT_EQ(value, 2);
}

struct LoopCase {
  LoopType type;
  float at1_25;
  float atEnd;
};

TEST_F(TweenTest, LoopTypesOverThreePasses) {
  // After 1.25 s each tween is a quarter into its second pass. Restart gives 0.25, Yoyo runs back
  // to 1 - 0.25 = 0.75, and Incremental builds on the first pass to 1.25. Yoyo ends at 1 because
  // the third of its passes runs forwards again.
  const LoopCase cases[] = {
      {LoopType::Restart, 0.25f, 1.f},
      {LoopType::Yoyo, 0.75f, 1.f},
      {LoopType::Incremental, 1.25f, 3.f},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    value = 0;
    events.clear();
    Tween t = Number(1, 1).SetLoops(3, c.type);
    Step(75);
    EXPECT_NEAR(value, c.at1_25, 1e-3);
    EXPECT_EQ(t.completedLoops(), 1);
    Step(105);
    EXPECT_NEAR(value, c.atEnd, 1e-4);
    // The three passes count as one run: start and completion are reported once, not per pass.
    EXPECT_EQ(events, (std::vector<std::string>{"t.start", "t.complete", "t.kill"}));
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  Tween t = Number(1, 0.5f).SetLoops(-1, LoopType::Yoyo);
  Step(600);
  EXPECT_TRUE(t.isPlaying());
  // 600 frames are 10 s, and 10 / 0.5 makes 20 passes.
  EXPECT_EQ(t.completedLoops(), 20);
  EXPECT_NEAR(value, 0, 1e-3);  // an even number of passes: back at the start
  t.Complete();                 // ends the pass under way
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(events.back(), "t.kill");
}

TEST_F(TweenTest, TweenMadeLaterWinsWhileBothRun) {
  Tween first = Number(10, 2, "a");
  Tween second = Number(-10, 1, "b");
  Step(30);
  // Both start in frame 1; the second starts from the first's first write and writes after it.
  const float secondStart = 10.f / 120;
  EXPECT_NEAR(value, secondStart + (-10 - secondStart) * 0.5f, 1e-3);
  Step(30);
  EXPECT_FLOAT_EQ(value, -10);
  Step(1);  // the first goes on from its own start values once the second is over
  EXPECT_NEAR(value, 10.f * 61 / 120, 1e-3);
}

TEST_F(TweenTest, KillAndCompleteSemantics) {
  struct Case {
    const char* name;
    void (*act)(Tween&);
    // Expected both right after the action and 40 frames later.
    float value;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"Kill", [](Tween& t) { t.Kill(); }, 5.f, {"t.start", "t.kill"}},
      {"Kill(complete)", [](Tween& t) { t.Kill(true); }, 10.f, {"t.start", "t.complete", "t.kill"}},
      {"Complete", [](Tween& t) { t.Complete(); }, 10.f, {"t.start", "t.complete", "t.kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    events.clear();
    Tween t = Number(10, 1);
    Step(30);
    c.act(t);
    EXPECT_NEAR(value, c.value, 1e-3);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(t.isActive());
    // More than the 30 frames that were left, so a tween that had survived would have reached 10
    // by now.
    Step(40);
    EXPECT_NEAR(value, c.value, 1e-3);
    t.Kill(true);  // a dead tween ignores everything
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(TweenTest, CompletedTweenWithoutAutoKillStaysAndPlaysBackwards) {
  Tween t = Number(10, 1).SetAutoKill(false);
  Step(60);
  EXPECT_TRUE(t.isComplete());
  EXPECT_TRUE(t.isActive());
  t.Play();  // complete: nothing to play
  EXPECT_FALSE(t.isPlaying());
  t.PlayBackwards();
  // A quarter of a second back from 10 gives 7.5.
  Step(15);
  EXPECT_NEAR(value, 7.5f, 1e-3);
  t.Pause();
  Step(10);
  EXPECT_NEAR(value, 7.5f, 1e-3);
  // Play keeps the direction of the last command, so it continues towards 0; PlayForward below is
  // what turns it round.
  t.Play();  // on in the same direction
  Step(45);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(t.isPlaying());
  EXPECT_FALSE(t.isComplete());
  EXPECT_EQ(events, (std::vector<std::string>{"t.start", "t.complete"}));  // reaching the start is no completion
  t.PlayForward();
  Step(60);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(events.back(), "t.complete");
}

TEST_F(TweenTest, RewindAndRestart) {
  Tween t = Number(10, 1).SetDelay(0.5f).SetAutoKill(false);
  Step(60);  // 0.5 s into the motion
  t.Rewind();
  // The start value is written back by the call itself, before another frame runs.
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(t.isPlaying());
  Step(30);
  EXPECT_FLOAT_EQ(value, 0);
  t.Restart();  // waits its delay again
  Step(30);
  EXPECT_FLOAT_EQ(value, 0);
  Step(30);
  EXPECT_NEAR(value, 5, 1e-3);
  // With false the delay is skipped: 6 frames are already 0.1 s of motion, which gives 1.
  t.Restart(false);
  Step(6);
  EXPECT_NEAR(value, 1, 1e-3);
  // OnStart belongs to the life of the tween, not to each run, so two restarts add no further
  // entry.
  EXPECT_EQ(std::count(events.begin(), events.end(), "t.start"), 1);
}

TEST_F(TweenTest, KillByTargetOrIdAndIsTweening) {
  engine::GameObject* door = Create("Door");
  engine::GameObject* gate = Create("Gate");
  Tween a = Number(1, 1, "a").SetTarget(door).SetId("open");
  Tween b = Number(1, 1, "b").SetTarget(door);
  Tween c = Number(1, 1, "c").SetTarget(gate).SetId("open");
  Tween d = Number(1, 1, "d").SetTarget(gate).SetId("close");
  EXPECT_TRUE(Tween::IsTweening(door));
  EXPECT_TRUE(Tween::IsTweening("close"));
  d.Pause();
  // The second argument limits the question to tweens that are playing; a paused one is still
  // found with false.
  EXPECT_FALSE(Tween::IsTweening("close", true));
  EXPECT_TRUE(Tween::IsTweening("close", false));

  // The result is the number of tweens killed, here a and b.
  EXPECT_EQ(Tween::KillTarget(door), 2);
  EXPECT_FALSE(Tween::IsTweening(door));
  EXPECT_TRUE(c.isActive());
  EXPECT_EQ(Tween::KillId("open", true), 1);  // only c is left with that id
  // c was killed with completion, and its handle still reports this after its death.
  EXPECT_TRUE(c.isComplete());
  EXPECT_TRUE(d.isActive());
  EXPECT_EQ(Tween::KillAll(), 1);
  // The count drops as soon as the kill calls return, without waiting for a frame.
  EXPECT_EQ(engine::Engine::Current().System<engine::TweenSystem>().activeCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetDiesSilently) {
  engine::GameObject* lamp = Create("Lamp");
  int writes = 0;
  Tween t = Number(1, 1).SetTarget(lamp).OnUpdate([&] { ++writes; });
  Step(10);
  const int before = writes;
  engine::Object::Destroy(lamp);
  Step(1);  // destroyed at the end of this frame
  Step(5);
  EXPECT_FALSE(t.isActive());
  // The lamp lives until the end of its last frame, so one more write is allowed, but no more than
  // one.
  EXPECT_LE(writes, before + 1);
  // Neither completion nor kill is reported when the target is gone.
  EXPECT_EQ(events, (std::vector<std::string>{"t.start"}));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  // Throws in every frame; an exception from a callback is logged and must not stop the motion or
  // the later callbacks.
  Tween t = Number(1, 1).OnUpdate([] { throw std::runtime_error("boom"); });
  Step(60);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(events.back(), "t.kill");
  EXPECT_TRUE(Logged("Exception in tween onUpdate: boom"));
}

TEST_F(TweenTest, ThrowingSetterIsLoggedOnceAndKillsTheTween) {
  int calls = 0;
  // The count goes up before the throw, so calls shows how often the setter was tried. Unlike a
  // failing callback, a failing setter ends the tween, since its value can no longer be delivered.
  Tween t = Tween::To<float>([] { return 0.f; }, [&](float) { ++calls, throw std::runtime_error("gone"); }, 1, 1);
  Step(10);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(engine::Log::Count("Exception in tween update: gone"), 1);
}

TEST_F(TweenTest, VectorAndColourValuesAtStartMiddleAndEnd) {
  engine::Vector2 v2{0, 4};
  engine::Vector3 v3{1, 1, 1};
  engine::Color c{1, 0, 0, 1};
  Tween::To<engine::Vector2>([&] { return v2; }, [&](engine::Vector2 v) { v2 = v; }, {2, 0}, 1).SetEase(Ease::Linear);
  Tween::To<engine::Vector3>([&] { return v3; }, [&](engine::Vector3 v) { v3 = v; }, {3, -1, 1}, 1).SetEase(Ease::Linear);
  Tween::To<engine::Color>([&] { return c; }, [&](engine::Color v) { c = v; }, {0, 0, 1, 0.5f}, 1).SetEase(Ease::Linear);
  EXPECT_EQ(v2, engine::Vector2(0, 4));
  Step(30);
  EXPECT_NEAR(v2.x, 1, 1e-3);
  EXPECT_NEAR(v2.y, 2, 1e-3);
  EXPECT_NEAR(v3.x, 2, 1e-3);
  EXPECT_NEAR(v3.y, 0, 1e-3);
  EXPECT_NEAR(c.x, 0.5f, 1e-3);
  EXPECT_NEAR(c.z, 0.5f, 1e-3);
  EXPECT_NEAR(c.w, 0.75f, 1e-3);
  Step(30);
  // Compared for equality, as the last write must land on the end value itself and not merely
  // close to it.
  EXPECT_EQ(v2, engine::Vector2(2, 0));
  EXPECT_EQ(v3, engine::Vector3(3, -1, 1));
  EXPECT_EQ(c, engine::Color(0, 0, 1, 0.5f));
}

TEST_F(TweenTest, ToAlphaFadesOnlyTheAlpha) {
  engine::Color c{0.2f, 0.4f, 0.6f, 1.f};
  Tween::ToAlpha([&] { return c; }, [&](engine::Color v) { c = v; }, 0.f, 1.f).SetEase(Ease::Linear);
  Step(30);
  c.x = 0.9f;  // someone else changes the red channel meanwhile
  // The red channel survives because the whole colour is read again before each write and only its
  // alpha replaced. A colour remembered from the start would bring 0.2 back.
  Step(15);
  EXPECT_NEAR(c.w, 0.25f, 1e-3);
  EXPECT_FLOAT_EQ(c.x, 0.9f);
  EXPECT_FLOAT_EQ(c.z, 0.6f);
}

class TweenWaitTest : public TweenTest {
 protected:
  struct Waiter : engine::Script {
    Tween tween;
    // Frame numbers rather than a flag, so a test can check in which frame the routine went on and
    // how many times.
    std::vector<long long> resumedAt;
    engine::Routine Run() {
      co_await engine::WaitForCompletion(tween);
      resumedAt.push_back(engine::Time::frameCount());
    }
  };
};

TEST_F(TweenWaitTest, RoutineResumesAfterCompletionOrKill) {
  auto* w = Create("W")->AddComponent<Waiter>();
  w->tween = Number(1, 0.5f);
  w->StartCoroutine(w->Run());
  Step(29);
  EXPECT_TRUE(w->resumedAt.empty());
  Step(1);  // completes in frame 30's tween phase
  EXPECT_TRUE(w->resumedAt.empty());
  // Within a frame the routines had their turn before the tweens, so a tween that completes in
  // frame 30 wakes its waiter in frame 31.
  Step(1);
  EXPECT_EQ(w->resumedAt, (std::vector<long long>{31}));

  w->tween = Number(2, 5.f);
  w->StartCoroutine(w->Run());
  Step(3);
  // A kill must end the wait just as completion does, or the routine would hang for good.
  w->tween.Kill();
  Step(1);
  EXPECT_EQ(w->resumedAt.size(), 2u);

  w->StartCoroutine(w->Run());  // already dead: goes straight on
  // No Step lies between the start and this check: waiting on a dead tween does not suspend the
  // routine at all.
  EXPECT_EQ(w->resumedAt.size(), 3u);
}

TEST_F(TweenWaitTest, RoutineWaitingOnATweenWhoseTargetDiesGoesOn) {
  engine::GameObject* crate = Create("Crate");
  auto* w = Create("W")->AddComponent<Waiter>();
  w->tween = Number(1, 5.f).SetTarget(crate);
  w->StartCoroutine(w->Run());
  Step(2);
  engine::Object::Destroy(crate);
  // Leaves time for the crate to go at the end of a frame and for the routine to resume after it.
  // As no kill callback comes in this case, the wait must not depend on one.
  Step(3);
  EXPECT_EQ(w->resumedAt.size(), 1u);
}

}  // namespace
