/*
 * Injects buttons, axes, keys, touches and mouse values into Input, steps a simulated world, and
 * checks what is reported frame by frame. Injected input is held back until the next frame starts,
 * so the tests inject first, then call Step or RunFor, then read. The fixture samples from outside
 * after a step, while Reader samples from inside an Update, to show that both places see the same
 * edges. Input is static state shared within a test, so later blocks in a test depend on what
 * earlier ones left held.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "tests/support/SimWorld.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

class Inputs : public testing_support::SimWorld {
 protected:
  // Per frame: "H" held, "D" down, "U" up, "-" nothing, as seen by an Update.
  std::string Frames(int n, const std::function<bool()>& held, const std::function<bool()>& down,
                     const std::function<bool()>& up) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      // The step comes before the sampling, because input injected before the call is not visible
      // until a frame has started. Sampling first would record the previous frame and shift the
      // whole string by one.
      Step();
      std::string f;
      if (down()) f += "D";
      if (held()) f += "H";
      if (up()) f += "U";
      // A space follows each frame, the last one too, so expected strings end in a space: a fresh
      // press watched for three frames gives "DH H H ".
      out += (f.empty() ? "-" : f) + " ";
    }
    return out;
  }
  std::string ButtonFrames(const char* name, int n) {
    return Frames(n, [=] { return Input::GetButton(name); }, [=] { return Input::GetButtonDown(name); },
                  [=] { return Input::GetButtonUp(name); });
  }
};

// Reads what an Update sees.
struct Reader : engine::Script {
  std::vector<std::string> seen;
  void Update() override {
    std::string f;
    if (Input::GetButtonDown("Jump")) f += "D";
    if (Input::GetButton("Jump")) f += "H";
    if (Input::GetButtonUp("Jump")) f += "U";
    seen.push_back(f.empty() ? "-" : f);
    // The press comes after this frame's sample was stored, so the frame that makes it still
    // records "-". Clearing the flag keeps it to a single press.
    if (pressInUpdate) {
      pressInUpdate = false;
      Input::PressButton("Jump");
    }
  }
  bool pressInUpdate = false;
};

TEST_F(Inputs, ButtonEdgesLastOneFrameAndNothingInjectedBetweenFramesIsLost) {
  Input::PressButton("Jump");
  EXPECT_FALSE(Input::GetButton("Jump"));  // seen from the next frame on
  EXPECT_EQ(ButtonFrames("Jump", 3), "DH H H ");
  Input::ReleaseButton("Jump");
  EXPECT_EQ(ButtonFrames("Jump", 2), "U - ");

  Input::TapButton("Jump");
  EXPECT_EQ(ButtonFrames("Jump", 3), "DH U - ");

  // Three flips arrive before one frame and are played out one per frame: down, up, down, then
  // plainly held.
  Input::PressButton("Jump");
  Input::ReleaseButton("Jump");
  Input::PressButton("Jump");
  EXPECT_EQ(ButtonFrames("Jump", 4), "DH U DH H ");

  Input::ReleaseButton("Jump");
  Input::PressButton("Jump");  // released and pressed again before a frame: no flip is lost
  EXPECT_EQ(ButtonFrames("Jump", 3), "U DH H ");
}

TEST_F(Inputs, APressMadeDuringAFrameShowsItsEdgeInTheNextFrameOnly) {
  auto* r = Create("R")->AddComponent<Reader>();
  Step();
  r->pressInUpdate = true;
  Step(3);
  // The first "-" is the Step before the flag was set and the second is the frame that presses
  // after sampling. The edge then shows once, followed by a plain hold.
  EXPECT_EQ(r->seen, (std::vector<std::string>{"-", "-", "DH", "H"}));
}

TEST_F(Inputs, TwoSourcesHoldingOneButtonDoNotReleaseEachOther) {
  Input* in = Input::Current();
  // The address of this local identifies a second holder, distinct from the one PressButton and
  // ReleaseButton stand for. Its value is not used.
  int touch = 0;
  Input::PressButton("Jump");
  in->QueueButton(&touch, "Jump", true);
  Step();
  Input::ReleaseButton("Jump");
  // No "U" here: the up edge has to wait until the last holder lets go.
  EXPECT_EQ(ButtonFrames("Jump", 1), "H ");
  in->QueueButton(&touch, "Jump", false);
  EXPECT_EQ(ButtonFrames("Jump", 1), "U ");
}

TEST_F(Inputs, AxesGiveTheRawValueAtOnceAndASmoothedOneOnRealTime) {
  engine::Time::SetTimeScale(0);  // smoothing follows real time, not game time
  Input::SetAxis("Horizontal", 1.f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
  Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), Input::kAxisSensitivity / 60.f, 1e-5);
  RunFor(0.5);
  // Exact equality: the smoothed value must land on its target and stay there, not merely come
  // close.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);

  Input::SetAxis("Horizontal", -1.f);  // a reversal snaps through 0
  Step();
  // The value was 1, yet one frame after the reversal it is one step below 0, not one step below
  // 1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -Input::kAxisSensitivity / 60.f, 1e-5);
  Input::SetAxis("Horizontal", 0.f);
  Step();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
  // Values beyond the axis range are clamped, so 3 reads as 1.
  Input::SetAxis("Vertical", 3.f);
  Step();
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.f);
  EXPECT_EQ(Input::GetAxisRaw("Undefined"), 0.f);
}

TEST_F(Inputs, KeysAreNamedCaseInsensitivelyWithDigitsKeypadAndBack) {
  struct Case {
    const char* name;
    std::optional<KeyCode> key;
  };
  // Keypad names work with or without the space, and "back" is a second name for Escape. An
  // unknown name, "keypad" without a digit and empty text give no key.
  std::vector<Case> cases = {
      {"m", KeyCode::M},         {"M", KeyCode::M},           {"1", KeyCode::Alpha1},
      {"Alpha4", KeyCode::Alpha4}, {"Keypad3", KeyCode::Keypad3}, {"keypad 0", KeyCode::Keypad0},
      {"Escape", KeyCode::Escape}, {"back", KeyCode::Escape},   {"F13", std::nullopt},
      {"keypad", std::nullopt},  {"", std::nullopt},
  };
  for (auto& c : cases) EXPECT_EQ(engine::KeyCodeFromName(c.name), c.key) << c.name;
  // Walks the enum by number, so it relies on the enumerators from A to Escape having no gaps.
  for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Escape); ++k) {
    auto key = static_cast<KeyCode>(k);
    EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(key)), key) << engine::KeyCodeName(key);
  }

  EXPECT_TRUE(Input::TapKey("m"));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
  EXPECT_TRUE(Input::GetKey("M"));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::N));
  Step();
  EXPECT_TRUE(Input::GetKeyUp("m"));
  EXPECT_FALSE(Input::GetKey(KeyCode::M));

  EXPECT_FALSE(Input::PressKey("Hyper"));
  EXPECT_FALSE(Input::GetKey("Hyper"));
  EXPECT_TRUE(LoggedPart("unknown key name \"Hyper\""));
}

TEST_F(Inputs, TouchesReportPhasesAndDeltasFrameByFrame) {
  Input::TouchDown(7, {100.f, 100.f});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::TouchMove(7, {110.f, 100.f});
  Input::TouchMove(7, {130.f, 90.f});  // moves between two frames add up
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Measured from the position at the last frame, (100, 100), to the final (130, 90), not from the
  // move in between.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30.f, -10.f));
  Input::TouchUp(7);
  Step();
  // The lifted finger stays listed for one more frame, so that its Ended phase and last position
  // can be read.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(130.f, 90.f));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  // Asking for a touch that isn't there gives a placeholder with finger -1 and logs one error,
  // which the next check counts.
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
  EXPECT_EQ(Errors(), 1);

  // A tap shorter than a frame still shows a beginning and an end.
  Input::TouchDown(1, {5.f, 5.f});
  Input::TouchUp(1);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(Inputs, TwoFingersGiveAPinchFromPositionsAndDeltas) {
  Input::TouchDown(0, {100.f, 200.f});
  Input::TouchDown(1, {300.f, 200.f});
  Step();
  Input::TouchMove(0, {105.f, 200.f});
  Input::TouchMove(1, {295.f, 200.f});
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  auto t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
  // Subtracting the deltas recovers last frame's positions: the fingers were 200 apart and are now
  // 190 apart, a pinch of 10.
  float before = engine::Vec2::Distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
  float now = engine::Vec2::Distance(t0.position, t1.position);
  EXPECT_FLOAT_EQ(before - now, 10.f);
}

TEST_F(Inputs, MouseAccelerationAndScrollAreSampledAtFrameStart) {
  Input::SetMousePosition({40.f, 50.f});
  Input::PressMouseButton(0);
  Input::ScrollMouse({0.f, 1.f});
  Input::ScrollMouse({0.f, 2.f});
  Input::SetAcceleration({0.05f, 0.2f, -1.f});
  EXPECT_EQ(Input::acceleration(), engine::Vector3(0.f));
  Step();
  EXPECT_EQ(Input::mousePosition(), Vector2(40.f, 50.f));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  // Scrolling within a frame adds up, 1 + 2 = 3, and drops back to zero on a frame without any.
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.f, 3.f));
  EXPECT_EQ(Input::acceleration(), engine::Vector3(0.05f, 0.2f, -1.f));
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.f, 0.f));
  EXPECT_EQ(Input::acceleration(), engine::Vector3(0.05f, 0.2f, -1.f));  // tilt holds
}

TEST_F(Inputs, CursorStateIsKeptAndResetBetweenRuns) {
  engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
  engine::Cursor::SetVisible(false);
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
  engine::Statics::ResetAll();
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
  EXPECT_TRUE(engine::Cursor::visible());
}

}  // namespace
