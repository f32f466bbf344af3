/*
 * Runs coroutines under a simulated frame loop and checks when they resume, what stops them and
 * what is logged. A routine starts on a script, directly or by bound name, or as a task without a
 * host; it runs at once to its first wait, and Step or RunFor then drives the rest. The scripts
 * note their progress in logs and counters, which the tests compare with the frame numbers and
 * with the handle's IsRunning. Delayed calls by method name are covered on the same host.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/SimWorld.h"

using engine::Coroutine;
using engine::Routine;
using engine::Time;

namespace {

// Records when each step of its routines ran (frame count and scaled time).
class Host : public engine::Script {
 public:
  std::vector<std::string> log;
  // Shared by Frames, Forever and StopsItself, so a test that runs two of them on one host would
  // read their sum.
  int counter = 0;

  Routine Seconds(float s) {
    log.push_back("begin");
    co_await engine::WaitForSeconds(s);
    log.push_back("after " + std::to_string(Time::frameCount()));
  }
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await engine::NextFrame();
      ++counter;
    }
  }
  Routine Child() {
    log.push_back("child in");
    co_await engine::WaitForSeconds(0.1f);
    log.push_back("child out");
  }
  Routine Parent() {
    log.push_back("parent in");
    // Awaits the Routine itself, without StartCoroutine, so the child runs as part of this one and
    // the parent goes on once it ends.
    co_await Child();
    log.push_back("parent out");
  }
  Routine Thrower() {
    // Waits a frame first, so that the exception arises inside Step and not inside the
    // StartCoroutine call.
    co_await engine::NextFrame();
    throw std::runtime_error("routine failed");
  }
  Routine Named(int v) {
    log.push_back("named " + std::to_string(v));
    co_await engine::NextFrame();
    log.push_back("named done");
  }
  Routine Forever() {
    for (;;) {
      ++counter;
      co_await engine::NextFrame();
    }
  }
  Routine StopsItself() {
    ++counter;
    co_await engine::NextFrame();
    // The body is still executing when it stops its own host's routines, so it runs on to the next
    // co_await and is not resumed from there.
    StopAllCoroutines();
    co_await engine::NextFrame();
    ++counter;  // never reached
  }
  // Writes to two places: log goes away with the host, while the Journal outlives it and can show
  // whether a call came after destruction.
  void Tick() {
    log.push_back("tick " + std::to_string(Time::frameCount()));
    core_test::Journal().push_back("tick");
  }

  // Calls by name find just the methods bound here. Tick returns no Routine, so Invoke accepts it
  // and StartCoroutine refuses it.
  static void Bind(engine::ClassBinder<Host>& b) {
    b.Method("Named", &Host::Named).Method("Tick", &Host::Tick).Method("Forever", &Host::Forever);
  }
};

class Routines : public testing_support::SimWorld {
 protected:
  Routines() {
    // The registered name, not the class name, is what the error texts below show.
    engine::TypeRegistry::Register<Host>("RoutineHost");
    host = Create("Host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

TEST_F(Routines, RunsAtOnceUpToTheFirstWaitAndResumesWhenScaledTimeElapsed) {
  fps = 10;  // frames at 0.1 s
  host->StartCoroutine(host->Seconds(0.25f));
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
  // Two frames make 0.2 s, short of 0.25. A wait ends in the first frame at or past its time, here
  // the third.
  Step(2);
  EXPECT_EQ(host->log.size(), 1u);
  Step();  // t = 0.3 >= 0.25
  EXPECT_EQ(host->log.back(), "after 3");
}

TEST_F(Routines, ScaledWaitsHoldAtTimeScaleZeroAndRealtimeWaitsDoNot) {
  struct R : engine::Script {
    bool scaled = false, real = false;
    Routine S() {
      co_await engine::WaitForSeconds(0.5f);
      scaled = true;
    }
    Routine U() {
      co_await engine::WaitForSecondsRealtime(0.5f);
      real = true;
    }
  };
  auto* r = Create("R")->AddComponent<R>();
  r->StartCoroutine(r->S());
  r->StartCoroutine(r->U());
  // Set after both routines have begun to wait, so it shows that a pending wait also follows the
  // time scale.
  Time::SetTimeScale(0);
  RunFor(1.0);
  EXPECT_FALSE(r->scaled);
  EXPECT_TRUE(r->real);
  Time::SetTimeScale(1);
  // The second spent at scale 0 added nothing to the scaled wait, which still needs its 0.5 s; 0.6
  // leaves some margin.
  RunFor(0.6);
  EXPECT_TRUE(r->scaled);
}

TEST_F(Routines, ZeroSecondWaitStillWaitsAFrame) {
  host->StartCoroutine(host->Seconds(0));
  EXPECT_EQ(host->log.size(), 1u);
  Step();
  EXPECT_EQ(host->log.back(), "after 1");
}

TEST_F(Routines, NestedRoutineRunsInsideItsParent) {
  host->StartCoroutine(host->Parent());
  // The child's first part also runs within StartCoroutine, before any frame has passed.
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent in", "child in"}));
  RunFor(0.2);
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent in", "child in", "child out", "parent out"}));
}

TEST_F(Routines, WaitingOnAStartedRoutineResumesWhenItEnds) {
  struct W : engine::Script {
    Host* other = nullptr;
    bool done = false;
    Routine Waiter() {
      // Awaits the handle of a routine that runs independently on another host. Unlike an inline
      // child, it is only noticed as ended in the following frame.
      co_await other->StartCoroutine(other->Frames(3));
      done = true;
    }
  };
  auto* w = Create("W")->AddComponent<W>();
  w->other = host;
  w->StartCoroutine(w->Waiter());
  Step(3);
  EXPECT_EQ(host->counter, 3);
  EXPECT_FALSE(w->done);  // resumes in the frame after the awaited routine ended
  Step();
  EXPECT_TRUE(w->done);
}

TEST_F(Routines, UntilAndWhileAreCheckedOncePerFrame) {
  struct C : engine::Script {
    bool flag = false;
    int checks = 0;
    bool done = false;
    Routine R() {
      co_await engine::WaitUntil([this] {
        ++checks;
        return flag;
      });
      co_await engine::WaitWhile([this] { return flag; });
      done = true;
    }
  };
  auto* c = Create("C")->AddComponent<C>();
  c->StartCoroutine(c->R());
  Step(4);
  // Four frames give exactly four checks, so the condition is not tried when the wait begins;
  // otherwise there would be five.
  EXPECT_EQ(c->checks, 4);
  c->flag = true;
  // With flag true the first wait passes, but the second then holds for the same reason. Only
  // clearing the flag lets the routine finish.
  Step();
  EXPECT_FALSE(c->done);
  c->flag = false;
  Step();
  EXPECT_TRUE(c->done);
}

TEST_F(Routines, StopRulesTable) {
  struct Case {
    const char* name;
    std::function<void(Host*, const Coroutine&)> act;
    bool keepsRunning;
  };
  // Switching off the component alone leaves routines running. An inactive object ends them,
  // whether it was switched off itself or through its parent, as do the explicit stops and
  // destruction.
  std::vector<Case> cases = {
      {"disable component", [](Host* h, const Coroutine&) { h->SetEnabled(false); }, true},
      {"deactivate object", [](Host* h, const Coroutine&) { h->gameObject()->SetActive(false); }, false},
      {"deactivate parent",
       [](Host* h, const Coroutine&) { h->transform()->parent()->gameObject()->SetActive(false); }, false},
      {"stop by handle", [](Host* h, const Coroutine& c) { h->StopCoroutine(c); }, false},
      {"stop all", [](Host* h, const Coroutine&) { h->StopAllCoroutines(); }, false},
      {"destroy host", [](Host* h, const Coroutine&) { engine::Object::Destroy(h); }, false},
  };
  for (auto& c : cases) {
    auto* parent = Create("Parent");
    auto* h = Create("H", parent->transform())->AddComponent<Host>();
    Coroutine co = h->StartCoroutine(h->Forever());
    Step();
    c.act(h, co);
    Step(3);
    // The handle is asked even in the row where the host was destroyed, so IsRunning has to work
    // without a live host.
    EXPECT_EQ(co.IsRunning(), c.keepsRunning) << c.name;
    // The host may be gone by now, so h is read only in the row that leaves it alive.
    if (c.keepsRunning) {
      // Forever counts 1 at its start and 2 after the first Step, so a value above 2 proves it ran
      // on after the act.
      EXPECT_GT(h->counter, 2) << c.name;
    }
  }
}

TEST_F(Routines, ReactivatingAHostDoesNotRestartItsRoutines) {
  Coroutine co = host->StartCoroutine(host->Forever());
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  // Read after the object is switched off and on again; any later count would mean the routine had
  // been revived.
  int before = host->counter;
  Step(2);
  EXPECT_EQ(host->counter, before);
  EXPECT_FALSE(co.IsRunning());
}

TEST_F(Routines, StartingOnAnInactiveHostLogsAndGivesAnEmptyHandle) {
  host->gameObject()->SetActive(false);
  Coroutine co = host->StartCoroutine(host->Frames(1));
  EXPECT_FALSE(co.valid());
  EXPECT_EQ(Errors(), 1);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
  Coroutine bad = host->StartCoroutine(host->Thrower());
  Coroutine good = host->StartCoroutine(host->Frames(3));
  // Thrower fails in the first of these frames, while the other routine still has frames to wait;
  // its count of 3 shows that none was lost.
  Step(3);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_EQ(host->counter, 3);
  EXPECT_TRUE(LoggedPart("routine failed"));
}

TEST_F(Routines, ARoutineMayStopItselfWhileRunning) {
  Coroutine co = host->StartCoroutine(host->StopsItself());
  Step(3);
  EXPECT_FALSE(co.IsRunning());
  EXPECT_EQ(host->counter, 1);
}

TEST_F(Routines, StartByNameWithOneArgumentAndStopByName) {
  // The Value is turned into the int that Named takes, and the first part runs at once, just as in
  // a direct start.
  Coroutine co = host->StartCoroutine("Named", engine::Value(7));
  EXPECT_EQ(host->log, (std::vector<std::string>{"named 7"}));
  Step();
  EXPECT_EQ(host->log.back(), "named done");
  host->StartCoroutine("Forever");
  Step();
  host->StopCoroutine("Forever");
  int c = host->counter;
  Step(2);
  EXPECT_EQ(host->counter, c);
  EXPECT_FALSE(host->StartCoroutine("Missing").valid());
  // The unknown name is the single error, so the starts and the stop by a bound name above logged
  // nothing.
  EXPECT_EQ(Errors(), 1);
}

TEST_F(Routines, EndOfFrameAndPhysicsStepWaits) {
  struct P : engine::Script {
    std::vector<std::string> order;
    void Update() override { order.push_back("update"); }
    void LateUpdate() override { order.push_back("late"); }
    void FixedUpdate() override { order.push_back("fixed"); }
    Routine Eof() {
      co_await engine::WaitForEndOfFrame();
      order.push_back("eof");
    }
    Routine Phys() {
      co_await engine::WaitForFixedUpdate();
      order.push_back("physics-wait");
    }
  };
  auto* p = Create("P")->AddComponent<P>();
  Step();  // Start
  // Drops what the first frame wrote, so that the comparison covers one frame only.
  p->order.clear();
  p->StartCoroutine(p->Eof());
  p->StartCoroutine(p->Phys());
  fps = 50;  // exactly one physics step per frame
  Step();
  // Eof was started before Phys but finishes last: the kind of wait sets the order, not the order
  // of starting. The physics wait resumes after FixedUpdate and before Update.
  EXPECT_EQ(p->order, (std::vector<std::string>{"fixed", "physics-wait", "update", "late", "eof"}));
}

TEST_F(Routines, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
  struct E : engine::Script {
    std::vector<std::string> order;
    bool started = false;
    void Update() override {
      order.push_back("update");
      // Update runs every frame; the flag keeps it from starting a further routine each time.
      if (!started) {
        started = true;
        StartCoroutine(R());
      }
    }
    void LateUpdate() override { order.push_back("late"); }
    Routine R() {
      co_await engine::WaitForEndOfFrame();
      order.push_back("eof");
    }
  };
  auto* e = Create("E")->AddComponent<E>();
  Step();
  EXPECT_EQ(e->order, (std::vector<std::string>{"update", "late", "eof"}));
}

TEST_F(Routines, DelayedCallsByNameRepeatSurviveSwitchOffAndEndWithDestruction) {
  fps = 10;
  // At 0.1 s a frame, the 0.25 s call falls due in frame 3 (0.3 s). The repeating one comes at 0.5
  // and 1.0 s, in frames 5 and 10, and its next turn at 1.5 s lies beyond the run.
  host->Invoke("Tick", 0.25f);
  host->InvokeRepeating("Tick", 0.5f, 0.5f);
  EXPECT_TRUE(host->IsInvoking("Tick"));
  host->gameObject()->SetActive(false);  // delayed calls go on
  RunFor(1.05);
  EXPECT_EQ(host->log, (std::vector<std::string>{"tick 3", "tick 5", "tick 10"}));
  host->CancelInvoke("Tick");
  // Without a name it asks about any pending call, so this also shows that the cancel took the
  // repeating one.
  EXPECT_FALSE(host->IsInvoking());
  // From here the Journal is checked instead of log, because the host is about to be destroyed.
  core_test::Journal().clear();
  host->InvokeRepeating("Tick", 0.1f, 0.1f);
  engine::Object::Destroy(host->gameObject());
  RunFor(0.5);
  EXPECT_TRUE(core_test::Journal().empty());
}

TEST_F(Routines, CallsByAnUnboundNameLogTheTypeAndMethodOncePerName) {
  host->Invoke("NoSuchMethod", 0);
  EXPECT_TRUE(Logged("RoutineHost binds no method 'NoSuchMethod' (Invoke)"));
  EXPECT_FALSE(host->IsInvoking());  // nothing is queued
  host->InvokeRepeating("NoSuchMethod", 0, 1);
  host->CancelInvoke("NoSuchMethod");
  EXPECT_FALSE(host->StartCoroutine("NoSuchMethod").valid());
  EXPECT_FALSE(host->StartCoroutine("Tick").valid());  // bound, but not a routine
  EXPECT_TRUE(Logged("RoutineHost binds no method 'Tick' (StartCoroutine: not a routine)"));
  host->StopCoroutine("Missing");
  EXPECT_TRUE(Logged("RoutineHost binds no method 'Missing' (StopCoroutine)"));
  Step(2);
  // One error for each name: NoSuchMethod, Tick and Missing. The repeat, the cancel and the start
  // by NoSuchMethod add none, and the text keeps the caller that met the name first.
  EXPECT_EQ(Errors(), 3);
}

}  // namespace

namespace {

class CaptureHost : public engine::Script {
 public:
  int seen = 0;
  // The first condition holds as 5 > 4, so seen becomes 5. The second wait then ends because seen
  // is not 0 and *again is 7, and the sum is 12. Both lambdas are named locals, so they and their
  // shared_ptr captures live in the coroutine frame across the waits.
  Routine Holds() {
    auto shared = std::make_shared<int>(5);
    auto ready = [shared] { return *shared > 4; };
    co_await engine::WaitUntil(ready);
    seen = *shared;
    auto again = std::make_shared<int>(7);
    auto stillWaiting = [again, this] { return seen == 0 || *again != 7; };
    co_await engine::WaitWhile(stillWaiting);
    seen += *again;
  }
};

class RoutineCaptures : public testing_support::SimWorld {};

// Named conditions may own what they capture (temporaries may not: see Routine.h).
TEST_F(RoutineCaptures, NamedConditionsMayOwnWhatTheyCapture) {
  auto* h = Create("H")->AddComponent<CaptureHost>();
  h->StartCoroutine(h->Holds());
  Step(3);
  EXPECT_EQ(h->seen, 12);
}

}  // namespace

namespace {

class Tasks : public testing_support::SimWorld {};

// A task copies what it needs before its starter goes: nothing of the starter is touched after.
Routine CountFrames(std::vector<std::string>& log, int frames) {
  // The vector is reached by reference across the waits, so the caller must keep it alive until
  // the routine ends or is stopped; frames is copied into the coroutine.
  log.push_back("start");
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  log.push_back("end " + std::to_string(Time::frameCount()));
}

TEST_F(Tasks, RunAtOnceUpToTheFirstWaitAndOutliveTheObjectThatStartedThem) {
  std::vector<std::string> log;
  auto* starter = Create("Starter");
  // StartTask takes no host, so no object's end stops the task. The second argument is the name
  // that the log shows if it fails.
  Coroutine task = engine::StartTask(CountFrames(log, 3), "count");
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  engine::Object::Destroy(starter);
  Step(2);
  EXPECT_TRUE(task.IsRunning());
  Step();
  EXPECT_EQ(log.back(), "end 3");
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, AnExceptionIsLoggedAndEndsOnlyThatTask) {
  // Captures nothing: a coroutine lambda's captures live in the lambda object, not in the
  // coroutine frame, and would have to outlast the waits.
  auto failing = []() -> Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("unload failed");
  };
  std::vector<std::string> log;
  Coroutine bad = engine::StartTask(failing(), "back");
  Coroutine good = engine::StartTask(CountFrames(log, 2));
  Step(2);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(Logged("Exception in task back: unload failed"));
  EXPECT_EQ(log.back(), "end 2");
}

TEST_F(Tasks, StopTaskEndsItAndHostsCannotStopIt) {
  std::vector<std::string> log;
  auto* host = Create("Host")->AddComponent<Host>();
  Coroutine task = engine::StartTask(CountFrames(log, 5));
  host->StopCoroutine(task);  // not its routine
  // Covers only routines started on this host, so the task goes on although the host stops
  // everything it has.
  host->StopAllCoroutines();
  Step();
  EXPECT_TRUE(task.IsRunning());
  engine::StopTask(task);
  // Together with the earlier Step this is enough for all five frames, so the missing "end" line
  // means the task was stopped and not merely unfinished.
  Step(5);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
}

}  // namespace
