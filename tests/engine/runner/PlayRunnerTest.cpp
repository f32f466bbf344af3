// Playing a script against the engine: timing of steps, awaits, input through the driver,
// expectations and the exit codes of failures.
#include <set>

#include <gtest/gtest.h>

#include "engine/device/Analytics.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/PlayRunner.h"
#include "engine/device/Prefs.h"
#include "engine/input/Input.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "app/UiInputDriver.h"
#include "tests/support/SimWorld.h"

using engine::Device;
using engine::PlayRunner;
using engine::PlayScript;
using engine::ScriptInputDriver;

namespace {

// Records what the runner asks of the input, with the time.
class FakeInput : public ScriptInputDriver {
 public:
  // One entry per recorded request, as the unscaled time to two decimals, a space and the request,
  // such as "1.50 Horizontal=0". Nothing here clears the list, so a second Play in the same test
  // adds to the entries of the first.
  std::vector<std::string> calls;
  // Lets a test make one request fail: Note looks the path up here after it has recorded the call,
  // so a refused request still shows in calls. Requests with no path of their own look up the
  // empty string, and DragBy looks up the fixed key "drag".
  std::map<std::string, Result> answers;  // by path; Done when absent

  // The path is passed twice, once as part of the recorded text and once as the key into answers.
  Result Click(const std::string& path) override { return Note("click " + path, path); }
  Result Press(const std::string& path) override { return Note("press " + path, path); }
  Result Release() override { return Note("release", ""); }
  Result BeginDrag(const std::string& path) override { return Note("drag " + path, path); }
  // The fixed key "drag" keeps the answer to a move apart from the answer to BeginDrag, which is
  // looked up by the object's path. A test can so let a drag begin and refuse its first move.
  Result DragBy(engine::Vector2 d) override {
    drags.push_back(d);
    return Note("by " + Num(d.x) + "," + Num(d.y), "drag");
  }
  Result EndDrag() override { return Note("end drag", ""); }
  // The answer that Note looks up is dropped here, as the interface returns nothing: setting an
  // axis cannot fail a step.
  void SetAxis(const std::string& axis, float v) override { Note(axis + "=" + Num(v), ""); }
  // One name is unknown to this fake and any other text passes, so a script here may hold keys
  // without a real key table.
  bool IsKeyName(const std::string& key) const override { return key != "Bogus"; }
  void SetKey(const std::string& key, bool held) override { Note(key + (held ? " down" : " up"), ""); }
  engine::Vector3 acceleration() const override { return tilt; }
  // The value is stored as well as recorded, so acceleration() gives back what was last set. The
  // record shows x alone: a tilt of [0.5, 0, -1] reads "tilt 0.5".
  void SetAcceleration(const engine::Vector3& v) override {
    tilt = v;
    Note("tilt " + Num(v.x), "");
  }
  // The finger number and the x of the point go into the text, so finger 0 at (450, 800) reads
  // "down0@450". The y is not recorded, and a test of it would need a change here.
  void TouchDown(int f, engine::Vector2 p) override { Note("down" + std::to_string(f) + "@" + Num(p.x), ""); }
  // Moves come frame after frame, so they are kept apart from calls. Otherwise a pinch would bury
  // the few entries that the tests compare as an exact list.
  void TouchMove(int f, engine::Vector2 p) override { moves.push_back({f, p.x}); }
  void TouchUp(int f) override { Note("up" + std::to_string(f), ""); }
  // Looks up the bare object name, not its path, so two objects with one name are hidden together.
  bool Hidden(const engine::GameObject& go) const override { return hidden.count(go.name()) > 0; }
  std::set<std::string> hidden;  // names the screen does not show though active

  // The resting value before a script tilts anything. The tilt step is expected to end with an x
  // of 0 again, which is the x given here.
  engine::Vector3 tilt{0.f, 0.f, -1.f};
  // Finger number and x of each move, in the order the runner sent them.
  std::vector<std::pair<int, float>> moves;
  // Each movement asked for, in order and over all the drags of a test; the sum over one drag must
  // give the pixels of its step.
  std::vector<engine::Vector2> drags;

 private:
  // The default format of fmt writes the shortest text that reads back as the same float, so 1
  // gives "1" and 0.5 gives "0.5". The expected strings in the tests depend on that.
  static std::string Num(float v) { return fmt::format("{}", v); }
  // The one place where a request gets its time stamp and its answer. The time is the engine's
  // unscaled clock at the moment of the call, so requests made in the same Update carry the same
  // time.
  Result Note(const std::string& what, const std::string& path) {
    calls.push_back(fmt::format("{:.2f} {}", engine::Time::unscaledTime(), what));
    auto it = answers.find(path);
    return it == answers.end() ? Result{} : it->second;
  }
};

// Holds one runner on a simulated world with the fake input. Time moves on when Play steps the
// engine, so the times in the tests are simulated seconds and not those of the wall clock.
class Runner : public testing_support::SimWorld {
 protected:
  // Plays until the script ends (or `maxSeconds` pass), one Update before each frame.
  PlayRunner& Play(const std::string& steps, double maxSeconds = 30) {
    // Replaces the runner of an earlier Play, which leaves the reference returned by that call
    // dangling. A test that plays twice has to read the first result before it plays again.
    runner = std::make_unique<PlayRunner>(PlayScript::Parse(R"({"steps": )" + steps + "}", "t.json"), input);
    runner->Begin();
    // Counted from the current time and not from zero, since the clock keeps running over several
    // Plays in one test. When the limit passes first, the runner is returned still Running, which
    // is why tests check the state.
    const double end = engine().time().unscaledTime + maxSeconds;
    while (engine().time().unscaledTime < end) {
      // Updating before the frame is stepped lets the first step act at time 0.00. With the two
      // swapped, each expected time would be a frame later. It also means that no frame is run
      // once the script has ended.
      runner->Update();
      if (runner->state() != PlayRunner::State::Running) break;
      Step();
      // Looked at straight after the frame that may have asked to quit. The runner learns of the
      // quit and its code through ApplicationQuit, and then decides whether the running step
      // expected it. No Update follows.
      if (engine().quitRequested()) {
        runner->ApplicationQuit(engine().quitCode());
        break;
      }
    }
    return *runner;
  }
  // Declared before the runner, which records into it by reference: members are destroyed in
  // reverse order, so the input outlives the runner.
  FakeInput input;
  std::unique_ptr<PlayRunner> runner;
};

// "wait" counts from the start of its step and "at" from the start of the clock: 1 s of waiting,
// an axis held from 1.00 to 1.50, then a wait until 3.00 and not 4.50. An axis with "seconds" goes
// back to 0 at its end; one without is set once and left, so no "Vertical=0" follows.
TEST_F(Runner, TimedStepsEndOnTheFirstFrameAtOrPastTheirTime) {
  auto& r = Play(R"([{"wait": 1}, {"axis": "Horizontal", "value": 1, "seconds": 0.5}, {"at": 3},
                     {"axis": "Vertical", "value": -1}])");
  EXPECT_EQ(r.state(), PlayRunner::State::Finished);
  EXPECT_EQ(input.calls,
            (std::vector<std::string>{"1.00 Horizontal=1", "1.50 Horizontal=0", "3.00 Vertical=-1"}));
}

// The runner is asked to wait for the very text that stands in its own script. If a line it writes
// about the step were matched, the wait could end before the game speaks at 2 s, and A would be
// set at an earlier time than 2.00.
TEST_F(Runner, AWaitForALogLineEndsWhenTheGameWritesItAndTheRunnersOwnLinesDoNotCount) {
  Device::Schedule(2, [] { engine::Log::Info("[Game] ready"); });
  auto& r = Play(R"([{"waitLog": "[Game] ready", "timeout": 5}, {"axis": "A", "value": 1}])");
  EXPECT_EQ(r.state(), PlayRunner::State::Finished);
  ASSERT_EQ(input.calls.size(), 1u);
  EXPECT_EQ(input.calls[0], "2.00 A=1");
}

// The time-out counts from the start of its own step, not of the script: 0.5 s of waiting and 2 s
// of time-out end at 2.5 s. Steps are numbered from 1 in the message, so the second entry is "step
// 2".
TEST_F(Runner, ATimeOutFailsWithExitCodeOneAndNamesTheStep) {
  auto& r = Play(R"([{"wait": 0.5}, {"waitLogPart": "never", "timeout": 2}, {"axis": "A", "value": 1}])");
  EXPECT_EQ(r.state(), PlayRunner::State::Failed);
  EXPECT_EQ(r.exitCode(), 1);
  EXPECT_EQ(r.failure(), "t.json: step 2 (waitLogPart): timed out after 2 s waiting for the log line \"never\"");
  // The tolerance is a little over one frame of 1/60 s, about 0.017, as a step ends on the first
  // frame at or past its time.
  EXPECT_NEAR(engine::Time::unscaledTime(), 2.5, 0.02);
  EXPECT_TRUE(input.calls.empty()) << "nothing after the failed step";
  // The failure is also written to the log, once, as an error.
  EXPECT_EQ(Errors(), 1);
}

// Two outcomes of the driver lead to two exit codes: UnknownTarget gives 2, a fault of the script,
// and Refused gives 1, a failure of the run. For an unknown target the name of the active scene is
// added to the driver's message.
TEST_F(Runner, AClickOnNoObjectIsBadInputAndARefusedClickIsAFailure) {
  input.answers["Canvas/Gone"] = {ScriptInputDriver::Outcome::UnknownTarget, "no object at Canvas/Gone"};
  auto& missing = Play(R"([{"click": "Canvas/Gone"}])");
  EXPECT_EQ(missing.exitCode(), 2);
  EXPECT_EQ(missing.failure(), "t.json: step 1 (click): no object at Canvas/Gone in the scene " +
                                   engine::SceneManager::GetActiveScene()->name());

  input.answers["Canvas/Locked"] = {ScriptInputDriver::Outcome::Refused, "Canvas/Locked is not interactable"};
  auto& refused = Play(R"([{"click": "Canvas/Locked"}])");
  EXPECT_EQ(refused.exitCode(), 1);
}

// Five steps in a row: hold 0 to 1 s, Escape at 1 s, W until 1.5, tilt until 2.5, pinch until 3. A
// key without "seconds" goes down and up at the same time. The pinch starts 100 px wide around x
// 500, so its fingers land at 450 and 550.
TEST_F(Runner, HoldKeyTiltAndPinchDriveTheInputOverTime) {
  auto& r = Play(R"([{"hold": "Canvas/Jump", "seconds": 1}, {"key": "Escape"}, {"key": "W", "seconds": 0.5},
                     {"tilt": [0.5, 0, -1], "seconds": 1}, {"pinch": [100, 300], "seconds": 0.5, "center": [500, 800]}])");
  ASSERT_EQ(r.state(), PlayRunner::State::Finished);
  EXPECT_EQ(input.calls, (std::vector<std::string>{"0.00 press Canvas/Jump", "1.00 release", "1.00 Escape down",
                                                   "1.00 Escape up", "1.00 W down", "1.50 W up", "1.50 tilt 0.5",
                                                   "2.50 tilt 0", "2.50 down0@450", "2.50 down1@550", "3.00 up0",
                                                   "3.00 up1"}));
  // At least one move of each finger is needed for the two reads from the end of the list. They
  // also fix the order: finger 0 is moved before finger 1. At the final width of 300 px the
  // fingers stand at 350 and 650.
  ASSERT_GE(input.moves.size(), 2u);
  EXPECT_FLOAT_EQ(input.moves[input.moves.size() - 2].second, 350) << "finger 0 ends 150 px left of the centre";
  EXPECT_FLOAT_EQ(input.moves.back().second, 650);
}

// Both the press and the lift reach the driver in one Update, and the tap itself takes no time:
// the second comes at 0.50 + 0.25 = 0.75. Spreading the touch over frames is left to the driver,
// as the next test shows.
TEST_F(Runner, ATapIsOneTouchAtItsPointDownForOneFrame) {
  auto& r = Play(R"([{"wait": 0.5}, {"tap": [320, 700]}, {"wait": 0.25}, {"tap": [10, 20]}])");
  ASSERT_EQ(r.state(), PlayRunner::State::Finished) << r.failure();
  EXPECT_EQ(input.calls, (std::vector<std::string>{"0.50 down0@320", "0.50 up0", "0.75 down0@10", "0.75 up0"}));
}

// Uses the real driver in place of the fake, so Play is not used. One Update sends the down and
// the up and ends the script before a frame has run; the driver then has to hand them to the game
// over two frames, Began in the first and Ended in the second. In the third the touch is gone.
TEST_F(Runner, ATapReachesTheGameAsATouchBegunInOneFrameAndEndedInTheNext) {
  engine::UiInputDriver driver;
  PlayRunner tap(PlayScript::Parse(R"({"steps": [{"tap": [320, 700]}]})", "t.json"), driver);
  tap.Begin();
  tap.Update();
  ASSERT_EQ(tap.state(), PlayRunner::State::Finished) << tap.failure();
  Step();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.x, 320.f);
  Step();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  Step();
  EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(Runner, ADragMovesTheFingerEvenlyOverItsTimeAndEndsWithTheWholeMovement) {
  auto& r = Play(R"([{"drag": "Canvas/Scroller", "pixels": [-300, 60], "seconds": 0.5}, {"wait": 0.25},
                     {"drag": "Canvas/Other", "pixels": [40, 0]}])");
  ASSERT_EQ(r.state(), PlayRunner::State::Finished) << r.failure();
  ASSERT_EQ(input.calls.front(), "0.00 drag Canvas/Scroller");
  // 60 frames a second: thirty even moves over the half second.
  engine::Vector2 sum{0.f, 0.f};
  // Leaves out the last entry, which is the single move of the second drag. Written as i + 1 <
  // size, the condition also holds for an empty list, where size() - 1 would wrap around.
  for (size_t i = 0; i + 1 < input.drags.size(); ++i) sum += input.drags[i];
  EXPECT_NEAR(sum.x, -300, 1e-3);
  EXPECT_NEAR(sum.y, 60, 1e-3);
  // A looser bound than the thirty moves worked out above, so the exact number of frames is not
  // fixed; the sum and the size of the first move are checked separately.
  EXPECT_GE(input.drags.size(), 25u) << "the movement is spread over the frames";
  EXPECT_NEAR(input.drags[0].x, -10, 1e-3) << "one frame of 1/60 s is a thirtieth of 0.5 s";
  EXPECT_EQ(input.calls[input.calls.size() - 4], "0.50 end drag");
  // A drag without time is one move in the frame of the step.
  EXPECT_EQ(input.calls[input.calls.size() - 3], "0.75 drag Canvas/Other");
  EXPECT_EQ(input.calls[input.calls.size() - 2], "0.75 by 40,0");
  EXPECT_EQ(input.calls.back(), "0.75 end drag");
}

// A drag can fail at two points. When BeginDrag finds no object, the run ends with 2 and the
// scene's name is added; when a later DragBy is refused, it ends with 1 and the driver's message
// stands unchanged.
TEST_F(Runner, ADragOnNoObjectIsBadInputAndARefusedMoveFailsTheStep) {
  input.answers["Canvas/Gone"] = {ScriptInputDriver::Outcome::UnknownTarget, "no object \"Canvas/Gone\""};
  auto& missing = Play(R"([{"drag": "Canvas/Gone", "pixels": [10, 0]}])");
  EXPECT_EQ(missing.exitCode(), 2);
  EXPECT_EQ(missing.failure(), "t.json: step 1 (drag): no object \"Canvas/Gone\" in the scene " +
                                   engine::SceneManager::GetActiveScene()->name());

  // Keyed "drag", so BeginDrag on Canvas/Scroller still succeeds and the refusal comes with the
  // first move.
  input.answers["drag"] = {ScriptInputDriver::Outcome::Refused, "Canvas/Scroller is switched off"};
  auto& refused = Play(R"([{"drag": "Canvas/Scroller", "pixels": [10, 0], "seconds": 1}])");
  EXPECT_EQ(refused.exitCode(), 1);
  EXPECT_EQ(refused.failure(), "t.json: step 1 (drag): Canvas/Scroller is switched off");
}

// The events and saved values are set up before playing, then read by one script that must pass
// and by five that must fail. "params" matches an event that has further parameters: level_num 2
// is found although ab_test_variant is there too. A count of 0 demands that nothing matches.
TEST_F(Runner, ExpectationsReadAnalyticsPrefsAndScenes) {
  engine::Analytics::LogEvent("level_start", {{"level_num", 1}, {"ab_test_variant", 1}});
  engine::Analytics::LogEvent("level_start", {{"level_num", 2}, {"ab_test_variant", 1}});
  // Saved as a string that holds JSON. "field" looks inside it, and a dot goes one level down, as
  // in settings.fps.
  engine::Prefs::SetString("data", R"({"totalUnlockLevel": 4, "settings": {"fps": 1}})");
  engine::Prefs::SetFloat("volume", 0.5f);
  engine::Prefs::SetInt("runs", 2);
  engine::SceneManager::LoadSceneFromText("Menu", R"({"objects": []})");
  auto& ok = Play(R"([{"expectEvent": "level_start", "count": 2}, {"expectEvent": "level_start", "params": {"level_num": 2}},
                      {"expectEvent": "level_start", "count": 0, "params": {"level_num": 3}},
                      {"expectPref": "data", "field": "totalUnlockLevel", "equals": 4},
                      {"expectPref": "data", "field": "settings.fps", "equals": 1},
                      {"expectPref": "volume", "equals": 0.5}, {"expectPref": "runs", "equals": 2},
                      {"expectScene": "Menu"}])");
  EXPECT_EQ(ok.state(), PlayRunner::State::Finished) << ok.failure();

  // A single step, and a part of the failure it must give. The step is put between brackets to
  // make a whole script.
  struct Case {
    const char* step;
    const char* message;
  };
  // Each case plays on the same world, so all of them see the two events, the three saved values
  // and the scene Menu. An expectPref without "equals" still demands that the key, or the named
  // field, is there.
  for (const Case& c :
       {Case{R"({"expectEvent": "level_start", "count": 1})", "expected exactly 1 analytics event(s) level_start, found 2"},
        Case{R"({"expectPref": "runs", "equals": 3})", "\"runs\" is 2, not 3"},
        Case{R"({"expectPref": "data", "field": "settings.shadows"})", "has no field settings.shadows"},
        Case{R"({"expectPref": "missing"})", "nothing is saved under \"missing\""},
        Case{R"({"expectScene": "Boot"})", "the active scene is Menu, not Boot"}}) {
    auto& r = Play(std::string("[") + c.step + "]");
    EXPECT_EQ(r.exitCode(), 1) << c.step;
    EXPECT_NE(r.failure().find(c.message), std::string::npos) << r.failure();
  }
}

// The quit comes at 1 s, inside the 3 s allowed. Play passes its code on through ApplicationQuit,
// and as this is the last step the script counts as finished.
TEST_F(Runner, AQuitIsExpectedWithItsCode) {
  Device::Schedule(1, [] { engine::Application::Quit(4); });
  auto& r = Play(R"([{"expectQuit": 4, "timeout": 3}])");
  EXPECT_EQ(r.state(), PlayRunner::State::Finished) << r.failure();
}

TEST_F(Runner, AQuitWithAnotherCodeFailsTheExpectation) {
  Device::Schedule(1, [] { engine::Application::Quit(1); });
  auto& r = Play(R"([{"expectQuit": 4, "timeout": 3}])");
  EXPECT_EQ(r.failure(), "t.json: step 1 (expectQuit): the application quit with code 1, not 4");
}

// Even code 0 is a failure here, as the step that was running did not expect a quit.
TEST_F(Runner, AQuitBeforeTheScriptEndsFailsTheStepThatWasRunning) {
  Device::Schedule(1, [] { engine::Application::Quit(0); });
  auto& r = Play(R"([{"wait": 5}, {"axis": "A", "value": 1}])");
  EXPECT_EQ(r.state(), PlayRunner::State::Failed);
  EXPECT_EQ(r.failure(), "t.json: step 1 (wait): the application quit with code 0 before this step ended");
}

// The scene that is active when the script begins is not listed: scenesVisited holds just the one
// loaded while it plays.
TEST_F(Runner, ADeviceStepChangesTheProfileAndScenesLoadedAreCounted) {
  auto& r = Play(R"([{"device": {"network": {"reachability": "NotReachable"}}}, {"load": "Boot"}, {"waitScene": "Boot"}])");
  EXPECT_EQ(r.state(), PlayRunner::State::Finished) << r.failure();
  EXPECT_EQ(Device::profile().network.reachability, engine::NetworkReachability::NotReachable);
  EXPECT_EQ(r.scenesVisited(), (std::vector<std::string>{"Boot"}));
}

}  // namespace

namespace {

// Bird starts 10 units from Hero and is moved at 2 s to 8.5, which is 1.5 away and so within 2.
// The axis steps between the waits mark when each of them ended.
TEST_F(Runner, WaitingForAnObjectToBeHiddenOrToComeNearAnother) {
  auto* panel = Create("Panel");
  auto* bird = Create("Bird");
  auto* hero = Create("Hero");
  hero->transform()->SetPosition({10.f, 0.f, 0.f});
  Device::Schedule(1, [panel] { panel->SetActive(false); });
  Device::Schedule(2, [bird] { bird->transform()->SetPosition({8.5f, 0.f, 0.f}); });
  auto& r = Play(R"([{"waitInactive": "Panel", "timeout": 3}, {"axis": "A", "value": 1},
                     {"waitNear": "Bird", "to": "Hero", "within": 2, "timeout": 3}, {"axis": "B", "value": 1}])");
  EXPECT_EQ(r.state(), PlayRunner::State::Finished) << r.failure();
  EXPECT_EQ(input.calls, (std::vector<std::string>{"1.00 A=1", "2.00 B=1"}));
}

// Both waits take the driver's Hidden into account besides the object's own active state. The
// button is active throughout, yet the wait for it to go ends at once at 0.00, and the wait for it
// to show ends at 1.00, when the fake stops hiding it.
TEST_F(Runner, AnActiveObjectTheScreenDoesNotShowIsWaitedForAndCountsAsHidden) {
  Create("Button");
  input.hidden.insert("Button");
  Device::Schedule(1, [this] { input.hidden.clear(); });
  auto& shown = Play(R"([{"waitInactive": "Button", "timeout": 1}, {"axis": "A", "value": 1},
                         {"waitActive": "Button", "timeout": 3}, {"axis": "B", "value": 1}])");
  EXPECT_EQ(shown.state(), PlayRunner::State::Finished) << shown.failure();
  EXPECT_EQ(input.calls, (std::vector<std::string>{"0.00 A=1", "1.00 B=1"}));
}

// The button has no Canvas of its own and sits two levels below the one that is switched off, so
// the driver has to walk up through the parents. The object that carries the Canvas counts as
// hidden too.
TEST_F(Runner, TheScreenHidesAWidgetWhoseCanvasOrAnyCanvasAboveIsSwitchedOff) {
  auto* root = Create("Root");
  auto* canvas = root->AddComponent<engine::Canvas>();
  auto* panel = Create("Panel");
  panel->transform()->SetParent(root->transform());
  auto* button = Create("Button");
  button->transform()->SetParent(panel->transform());
  engine::UiInputDriver driver;
  EXPECT_FALSE(driver.Hidden(*button));
  canvas->SetEnabled(false);
  EXPECT_TRUE(driver.Hidden(*button));
  EXPECT_TRUE(driver.Hidden(*root));
}

// The message gives the distance at the time-out, here 5.00, so a reader sees how far the wait was
// from success. A distance of 0 or a missing "to" is refused by Parse, before anything plays.
TEST_F(Runner, ANearWaitTimesOutNamingBothObjectsAndNeedsAPositiveDistance) {
  Create("Bird");
  Create("Hero")->transform()->SetPosition({5.f, 0.f, 0.f});
  auto& r = Play(R"([{"waitNear": "Bird", "to": "Hero", "within": 1, "timeout": 1}])");
  EXPECT_EQ(r.state(), PlayRunner::State::Failed);
  EXPECT_EQ(r.failure(), "t.json: step 1 (waitNear): timed out after 1 s waiting for Bird within 1 of Hero, 5.00 apart");
  EXPECT_THROW(PlayScript::Parse(R"({"steps": [{"waitNear": "Bird", "to": "Hero", "within": 0}]})", "t.json"),
               engine::InputError);
  EXPECT_THROW(PlayScript::Parse(R"({"steps": [{"waitNear": "Bird", "within": 2}]})", "t.json"), engine::InputError);
}

}  // namespace
