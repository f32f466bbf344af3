/*
 * Pins down the order of work within one engine frame and how time drives it. A system and a
 * script write each phase they are called in to a shared journal, which a test then compares with
 * the expected sequence. Other tests count physics steps under different time scales, compare the
 * clocks, and check script order, the saving of preferences, and the pause and quit messages.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/device/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/SimWorld.h"

using core_test::Journal;
using engine::Time;

namespace {

struct PhaseRecorder : engine::EngineSystem {
  void OnFrameStart() override { Journal().push_back("frame-start"); }
  void OnPhysicsStep() override { Journal().push_back("physics"); }
  void OnTweens() override { Journal().push_back("tweens"); }
  void OnAnimators() override { Journal().push_back("animators"); }
  void OnCameras() override { Journal().push_back("cameras"); }
  void OnSceneActivation() override { Journal().push_back("scene-activation"); }
  void OnFrameEnd() override { Journal().push_back("frame-end"); }
};

struct Recorder : engine::Script {
  bool routineStarted = false;
  void Start() override { Journal().push_back("start"); }
  void FixedUpdate() override {
    // Text such as "0.020000" is cut to "0.02", so the expected entry doesn't depend on the
    // trailing digits.
    Journal().push_back("fixed dt=" + std::to_string(Time::deltaTime()).substr(0, 4));
  }
  void Update() override {
    Journal().push_back("update");
    if (!routineStarted) {
      routineStarted = true;
      StartCoroutine(Loop());
    }
    Invoke("Delayed", 0);  // runs in the next frame's delayed-call phase
  }
  void LateUpdate() override { Journal().push_back("late"); }
  void OnDestroy() override { Journal().push_back("destroy"); }
  void Delayed() { Journal().push_back("invoke"); }
  // Each wait hands control back to the engine, so the two entries show in which phase the
  // coroutine resumes. After the end-of-frame entry it loops round and waits for the next frame.
  engine::Routine Loop() {
    for (;;) {
      co_await engine::NextFrame();
      Journal().push_back("routine");
      co_await engine::WaitForEndOfFrame();
      Journal().push_back("end-of-frame");
    }
  }
  // Invoke finds Delayed by its string name, so the method has to be bound under that same name.
  static void Bind(engine::ClassBinder<Recorder>& b) { b.Method("Delayed", &Recorder::Delayed); }
};

class Frame : public testing_support::SimWorld {
 protected:
  Frame() {
    engine::TypeRegistry::Register<Recorder>("Recorder");
    Journal().clear();
  }
};

TEST_F(Frame, PhasesRunInTheContractOrder) {
  fps = 50;  // one physics step per frame
  engine().System<PhaseRecorder>();
  auto* r = Create("R")->AddComponent<Recorder>();
  // These frames get Start out of the way and leave a coroutine and a delayed call pending, so the
  // recorded frame contains one of each.
  Step(2);
  Journal().clear();
  // Destroy only marks the object. It still takes part in the whole frame, and its destroy entry
  // comes after end-of-frame.
  engine::Object::Destroy(r->gameObject());
  Step();
  std::vector<std::string> expected = {"frame-start", "fixed dt=0.02", "physics", "update", "routine",
                                       "invoke",      "tweens",        "animators", "late",  "cameras",
                                       "end-of-frame", "destroy",      "scene-activation", "frame-end"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(Frame, PhysicsStepsFollowTheScaledAccumulatorAndAreCapped) {
  struct Counter : engine::Script {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  auto* c = Create("C")->AddComponent<Counter>();
  fps = 60;
  // One second at 60 frames holds 50 steps of 0.02 s, so some frames run no step and the remainder
  // has to carry over. At half scale the same second holds 25.
  RunFor(1.0);
  EXPECT_EQ(c->fixed, 50);  // 0.02 s steps
  c->fixed = 0;
  Time::SetTimeScale(0.5f);
  RunFor(1.0);
  EXPECT_EQ(c->fixed, 25);
  c->fixed = 0;
  Time::SetTimeScale(0);
  RunFor(1.0);
  EXPECT_EQ(c->fixed, 0);
  Time::SetTimeScale(1);
  c->fixed = 0;
  // Uncapped, 2 s would need 100 steps; the 16 expected ones cover 0.32 s.
  engine().Step(2.0);  // a long frame: capped at maximumDeltaTime worth of steps
  EXPECT_EQ(c->fixed, 16);
}

TEST_F(Frame, ClocksTable) {
  fps = 10;
  Step();  // t = 0.1
  Time::SetTimeScale(2);
  // Two frames of 0.1 s at scale 2 add 0.4 to the first 0.1, so scaled time reads 0.5 while the
  // unscaled clocks read 0.3.
  Step(2);
  EXPECT_NEAR(Time::time(), 0.5, 1e-5);
  EXPECT_NEAR(Time::unscaledTime(), 0.3, 1e-5);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.3, 1e-5);
  EXPECT_NEAR(Time::deltaTime(), 0.2, 1e-5);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1, 1e-5);
  EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(Frame, ExecutionOrderFromProjectSettingsSortsUpdates) {
  struct Early : engine::Script {
    void Update() override { Journal().push_back("early"); }
  };
  struct Late : engine::Script {
    void Update() override { Journal().push_back("late"); }
  };
  // Late is created first and has no order set, so only the lower number given here puts Early in
  // front of it.
  engine().SetExecutionOrder(typeid(Early), -100);
  Create("A")->AddComponent<Late>();
  Create("B")->AddComponent<Early>();
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"early", "late"}));
}

TEST_F(Frame, PrefsWritesReachTheDiskAtTheEndOfTheirFrame) {
  struct Writer : engine::Script {
    int value = 0;
    void Update() override {
      // Zero means nothing to write, so a value is saved in one frame only.
      if (value) engine::Prefs::SetInt("score", value);
      value = 0;
    }
  };
  auto* w = Create("W")->AddComponent<Writer>();
  Step();
  w->value = 41;
  Step();
  EXPECT_FALSE(prefs().Dirty());
  // The simulated kill drops whatever has not reached the disk, so the read that follows shows
  // what was really saved.
  prefs().SimulateKill();
  EXPECT_EQ(engine::Prefs::GetInt("score"), 41);
  engine::Prefs::SetInt("score", 42);  // outside a frame: not flushed yet
  prefs().SimulateKill();
  EXPECT_EQ(engine::Prefs::GetInt("score"), 41);
  engine::Prefs::SetInt("score", 43);
  engine().Quit(0);  // quit flushes
  prefs().SimulateKill();
  EXPECT_EQ(engine::Prefs::GetInt("score"), 43);
}

TEST_F(Frame, QuitAndPauseReachLiveBehaviours) {
  struct App : engine::Script {
    void OnApplicationQuit() override { Journal().push_back("quit"); }
    void OnApplicationPause(bool p) override { Journal().push_back(p ? "pause" : "resume"); }
  };
  Create("A")->AddComponent<App>();
  auto* off = Create("Off")->AddComponent<App>();
  // Had the inactive object been called too, each message would appear twice in the journal.
  off->gameObject()->SetActive(false);
  engine().SendApplicationPause(true);
  engine().SendApplicationPause(false);
  engine().Quit(3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(engine().quitCode(), 3);
}

}  // namespace
