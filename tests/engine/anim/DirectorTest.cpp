/*
 * Checks when a timeline director fires its marker signals and how it plays, pauses, wraps and
 * stops. MakeDirector wires a director to a listener on the same object and logs signals and state
 * events into the fixture, PlayNow sets the frame from which signals are counted, and the tests
 * step the world and compare both logs. Tests that make several directors clear the logs where
 * they matter, since the lists belong to the fixture and outlive each director.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/TimelineDirector.h"
#include "engine/anim/SignalListener.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/anim/AnimWorld.h"

using engine::GameObject;
using engine::TimelineDirector;
using engine::PlayState;
using engine::SignalListener;

namespace {

class DirectorTest : public anim_test::AnimWorld {
 protected:
  struct Fired {
    std::string signal;
    long long frame;
    bool operator==(const Fired&) const = default;
  };

  // A director with a receiver on its own object that writes down each signal with its frame.
  TimelineDirector* MakeDirector(double duration, std::vector<std::pair<double, std::string>> markers) {
    GameObject* go = Create("Cutscene");
    // The object is off while it is put together, so nothing can start playing before duration,
    // markers and subscriptions are complete.
    go->SetActive(false);
    auto* d = go->AddComponent<TimelineDirector>();
    d->SetPlayOnAwake(false);
    d->SetDuration(duration);
    receiver = go->AddComponent<SignalListener>();
    for (auto& [time, signal] : markers) {
      d->AddMarker(time, signal);
      // The frame is worked out when the signal fires, so a PlayNow made after this setup still
      // sets the zero point.
      receiver->AddReaction(signal).AddListener(
          [this, s = signal] { fired.push_back({s, engine::Time::frameCount() - playFrame}); });
    }
    d->stopped.Subscribe([this](TimelineDirector*) { states.push_back("stopped"); });
    d->played.Subscribe([this](TimelineDirector*) { states.push_back("played"); });
    d->paused.Subscribe([this](TimelineDirector*) { states.push_back("paused"); });
    go->SetActive(true);
    return d;
  }
  void PlayNow(TimelineDirector* d) {
    // Noted before Play, so the first frame stepped afterwards is number 1.
    playFrame = engine::Time::frameCount();
    d->Play();
  }

  SignalListener* receiver = nullptr;
  std::vector<Fired> fired;
  std::vector<std::string> states;
  long long playFrame = 0;
};

TEST_F(DirectorTest, SignalsFireOnTheFrameTheirTimeIsReachedAndTheEndStops) {
  // A marker rarely falls exactly on a frame at every rate, so the expectations are computed for
  // each one.
  for (double rate : {60.0, 50.0, 30.0}) {
    SCOPED_TRACE(rate);
    fps = rate;
    fired.clear();
    states.clear();
    TimelineDirector* d = MakeDirector(3.0, {{0.0, "Start"}, {1.0, "Door"}, {2.5, "Shake"}, {3.0, "End"}});
    PlayNow(d);
    // The first frame at or after the marker's time: 2.5 s is frame 150 at 60 fps, 125 at 50 and
    // 75 at 30. The small subtraction stops rounding noise from pushing an exact product up to the
    // next frame. A marker at time 0 would come out as frame 0, but the earliest frame that can
    // fire it is 1.
    auto frameOf = [&](double s) { return std::max(1LL, static_cast<long long>(std::llround(std::ceil(s * rate - 1e-6)))); };
    // One frame short of the end, 179 at 60 fps, the director must still be playing; the next step
    // fires the last marker and stops it.
    Step(static_cast<int>(frameOf(3.0)) - 1);
    EXPECT_EQ(d->state(), PlayState::Playing);
    Step();
    EXPECT_EQ(fired, (std::vector<Fired>{{"Start", frameOf(0)}, {"Door", frameOf(1.0)}, {"Shake", frameOf(2.5)},
                                         {"End", frameOf(3.0)}}));
    EXPECT_EQ(states, (std::vector<std::string>{"played", "stopped"}));
    EXPECT_EQ(d->state(), PlayState::Stopped);
    EXPECT_EQ(d->time(), 0.0);
    // Half a second more shows that the stop is final and nothing fires again.
    Step(30);
    EXPECT_EQ(fired.size(), 4u);
    engine::Object::DestroyImmediate(d->gameObject());
  }
}

TEST_F(DirectorTest, PlayInsideAFrameCountsThatFrameAsTimeZero) {
  struct Starter : engine::Script {
    TimelineDirector* director = nullptr;
    bool start = false;
    void Update() override {
      if (start) director->Play();
      start = false;
    }
  };
  TimelineDirector* d = MakeDirector(2.0, {{0.0, "Start"}, {1.0, "Door"}});
  auto* starter = d->gameObject()->AddComponent<Starter>();
  starter->director = d;
  Step(5);
  // The starter plays the director during frame 6, and `playFrame` is still 0, so the numbers are
  // plain frame counts. Frame 6 counts as time zero and fires Start; Door follows 60 frames later
  // at 66. If frame 6 also advanced the time, Door would come at 65.
  starter->start = true;
  Step();
  Step(60);
  EXPECT_EQ(fired, (std::vector<Fired>{{"Start", 6}, {"Door", 66}}));
}

TEST_F(DirectorTest, WrapModesStopHoldOrLoop) {
  struct Case {
    engine::DirectorWrapMode mode;
    std::vector<long long> signalFrames;
    std::vector<std::string> states;
    PlayState endState;
    double endTime;
  };
  // The timeline lasts 60 frames and the run 150, which is 2.5 lengths. None stops at the end and
  // goes back to 0, Hold stays at 1.0 and still counts as playing, and Loop passes the marker at
  // 30, 90 and 150 and ends half way through its third round.
  const Case cases[] = {
      {engine::DirectorWrapMode::None, {30}, {"played", "stopped"}, PlayState::Stopped, 0.0},
      {engine::DirectorWrapMode::Hold, {30}, {"played"}, PlayState::Playing, 1.0},
      {engine::DirectorWrapMode::Loop, {30, 90, 150}, {"played"}, PlayState::Playing, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    fired.clear();
    states.clear();
    TimelineDirector* d = MakeDirector(1.0, {{0.5, "Mid"}});
    d->SetExtrapolationMode(c.mode);
    PlayNow(d);
    Step(150);
    std::vector<long long> frames;
    for (auto& f : fired) frames.push_back(f.frame);
    EXPECT_EQ(frames, c.signalFrames);
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(d->state(), c.endState);
    EXPECT_NEAR(d->time(), c.endTime, 1e-9);
    engine::Object::DestroyImmediate(d->gameObject());
  }
}

TEST_F(DirectorTest, PauseHoldsTimeAndSignalsAndSwitchingOffStops) {
  TimelineDirector* d = MakeDirector(2.0, {{1.0, "Door"}});
  PlayNow(d);
  Step(30);
  d->Pause();
  Step(60);
  EXPECT_NEAR(d->time(), 0.5, 1e-9);
  EXPECT_TRUE(fired.empty());
  d->Resume();
  // The 30 frames before the pause still count, so the signal at one second needs 30 more; after
  // 29 it must not have fired.
  Step(29);
  EXPECT_TRUE(fired.empty());
  Step();
  EXPECT_EQ(fired.size(), 1u);

  d->gameObject()->SetActive(false);
  EXPECT_EQ(d->state(), PlayState::Stopped);
  EXPECT_EQ(d->time(), 0.0);
  d->SetPlayOnAwake(true);
  d->gameObject()->SetActive(true);
  EXPECT_EQ(d->state(), PlayState::Playing);
  d->Stop();
  // The second Stop must stay silent: the list ends with a single "stopped". Resume raises
  // "played" again, and switching the object off raises "stopped" as well.
  d->Stop();
  EXPECT_EQ(states, (std::vector<std::string>{"played", "paused", "played", "stopped", "played", "stopped"}));
}

TEST_F(DirectorTest, SpeedAndUpdateModeSetHowFastTimeRuns) {
  struct Case {
    const char* name;
    engine::DirectorUpdateMode mode;
    double speed;
    float timeScale;
    double timeAfterHalfASecond;
  };
  // Thirty frames are half a second of real time, which a speed of 0.8 turns into 0.4. A time
  // scale of 0 halts game time but not unscaled time, and in manual mode stepping the world moves
  // nothing.
  const Case cases[] = {
      {"game time", engine::DirectorUpdateMode::GameTime, 1.0, 1.0f, 0.5},
      {"slowed graph", engine::DirectorUpdateMode::GameTime, 0.8, 1.0f, 0.4},
      {"game time while the game is paused", engine::DirectorUpdateMode::GameTime, 1.0, 0.0f, 0.0},
      {"unscaled while the game is paused", engine::DirectorUpdateMode::UnscaledGameTime, 1.0, 0.0f, 0.5},
      {"manual", engine::DirectorUpdateMode::Manual, 1.0, 1.0f, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimelineDirector* d = MakeDirector(10.0, {});
    // Switched off again so that SetActive below starts playback with mode, speed and time scale
    // already in place.
    d->gameObject()->SetActive(false);
    d->SetTimeUpdateMode(c.mode);
    // As a cutscene set up ahead: a fresh graph slowed down, played when its object is shown.
    d->RebuildGraph();
    d->SetSpeed(c.speed);
    d->SetPlayOnAwake(true);
    engine::Time::SetTimeScale(c.timeScale);
    d->gameObject()->SetActive(true);
    Step(30);
    EXPECT_NEAR(d->time(), c.timeAfterHalfASecond, 1e-9);
    engine::Time::SetTimeScale(1.0f);
    engine::Object::DestroyImmediate(d->gameObject());
  }
  // Manual: moving the playhead forward and evaluating fires what it passed, at once.
  fired.clear();
  TimelineDirector* d = MakeDirector(3.0, {{1.0, "Door"}, {2.0, "Shake"}});
  d->SetTimeUpdateMode(engine::DirectorUpdateMode::Manual);
  PlayNow(d);
  // The jump from 0 to 1.5 passes Door at 1 but not Shake at 2. No step is taken after PlayNow, so
  // the signal carries frame 0.
  d->SetTime(1.5);
  d->Evaluate();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].signal, "Door");
  EXPECT_EQ(fired[0].frame, 0);
}

TEST_F(DirectorTest, SceneMarkersReachTheReceiversEventListsByName) {
  engine::SceneManager::LoadSceneFromText("Intro", R"({"objects": [
    {"id": "door", "name": "Door"},
    {"id": "lamp", "name": "Lamp"},
    {"name": "DoorSignals", "components": [{"type": "SignalListener", "id": "rcv", "fields": {"events": [
      {"signal": "OpenDoor", "reaction": [{"target": "door", "method": "SetActive", "arg": false}]},
      {"signal": "LampOff", "reaction": [{"target": "lamp", "method": "SetActive", "arg": false}]}]}}]},
    {"name": "Timeline", "components": [{"type": "TimelineDirector", "fields": {
      "duration": 2, "wrapMode": "None", "markers": [{"time": 1, "signal": "OpenDoor", "receiver": "rcv"},
                                                      {"time": 1.5, "signal": "Unheard", "receiver": "rcv"}]}}]}]})");
  GameObject* door = GameObject::Find("Door");
  ASSERT_NE(door, nullptr);
  auto* r = GameObject::Find("DoorSignals")->GetComponent<SignalListener>();
  EXPECT_EQ(r->GetRegisteredSignals(), (std::vector<std::string>{"OpenDoor", "LampOff"}));
  EXPECT_EQ(r->GetSignalAssetAtIndex(1), "LampOff");
  EXPECT_EQ(r->GetReaction("Nothing"), nullptr);
  auto* d = GameObject::Find("Timeline")->GetComponent<TimelineDirector>();
  EXPECT_EQ(d->state(), PlayState::Playing);  // played on enable
  Step(59);
  EXPECT_TRUE(door->activeSelf());
  Step();
  EXPECT_FALSE(door->activeSelf());
  // The level's own way of firing a reaction: by the signal's name.
  r->GetReaction("LampOff")->Invoke();
  // Find is expected to pass over inactive objects, so getting nothing shows that the reaction
  // switched the lamp off.
  EXPECT_FALSE(GameObject::Find("Lamp"));
  EXPECT_EQ(Errors(), 0);

  // A switched-off receiver does not react; a marker without any receiver is reported.
  door->SetActive(true);
  // Only the listener component is disabled. The 61 frames below carry the restarted timeline past
  // the one-second marker, so a door that stays open shows the signal was not acted on.
  r->SetEnabled(false);
  d->Stop();
  d->Play();
  Step(61);
  EXPECT_TRUE(door->activeSelf());
  // This object has no listener, and its marker names none, so the signal at time 0 has nowhere to
  // go.
  TimelineDirector* lonely = Create("Lonely")->AddComponent<TimelineDirector>();
  lonely->SetDuration(1.0);
  lonely->AddMarker(0.0, "Ping");
  lonely->Play();
  Step();
  EXPECT_TRUE(Logged("Timeline 'Lonely': no signal receiver for 'Ping'"));
}

}  // namespace
