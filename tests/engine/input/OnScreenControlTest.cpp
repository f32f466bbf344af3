/*
 * Drives an on-screen joystick and a touch button, by name through Input or by simulated pointer
 * through PointerDriver, and checks both the widget and the axes or button it feeds. The widget's
 * own state changes at once, while Input shows the result from the next Step, so checks on Input
 * come after one. Switching a widget off makes it let go of what it held and hides it from name
 * lookup and from the pointer. The sprite animator follows the button's pressed state in the same
 * frame-by-frame way.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/ui/ControlSpriteAnimator.h"
#include "engine/ui/Image.h"
#include "tests/support/SimWorld.h"
#include "tests/support/UiHelpers.h"

using engine::Input;
using engine::Joystick;
using engine::PointerDriver;
using engine::TouchButton;
using engine::Vector2;

namespace {

class OnScreenControls : public testing_support::SimWorld {
 protected:
  // The canvas has to exist before the widgets that are placed under it. The widget names matter:
  // the tests reach them through paths such as "Canvas/JumpButton", and the stick also by its name
  // alone.
  OnScreenControls() {
    canvas = testing_support::MakeCanvas();
    stick = testing_support::MakeWidget<Joystick>("Player1Stick", canvas);
    jump = testing_support::MakeWidget<TouchButton>("JumpButton", canvas);
    jump->SetButtonName("Jump");
  }
  engine::GameObject* canvas;
  Joystick* stick;
  TouchButton* jump;
};

TEST_F(OnScreenControls, AxisSwitchesZeroTheLockedAxisOnly) {
  struct Case {
    bool h, v;
    Vector2 expected;
  };
  std::vector<Case> cases = {
      {true, true, {0.6f, 0.8f}}, {false, true, {0.f, 0.8f}}, {true, false, {0.6f, 0.f}}, {false, false, {0.f, 0.f}}};
  for (auto& c : cases) {
    stick->SetAxesEnabled(c.h, c.v);
    // Set again for each row, so a row starts from the full (0.6, 0.8) and not from what the
    // previous switches let through.
    ASSERT_TRUE(Input::SetJoystick("Player1Stick", {0.6f, 0.8f}));
    EXPECT_EQ(stick->direction(), c.expected) << c.h << c.v;
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.expected.x) << c.h << c.v;
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), c.expected.y) << c.h << c.v;
  }
  ASSERT_TRUE(Input::SetJoystick("Player1Stick", {3.f, 4.f}));  // held inside the unit circle
  // (3, 4) has length 5 and is scaled back to length 1. The last row left both axes off, so
  // input() still shows the stick's value where direction() would give zero.
  EXPECT_EQ(stick->input(), Vector2(0.6f, 0.8f));
}

TEST_F(OnScreenControls, ADragDeflectsTheStickAlongItsFreeAxesAndReleaseCentresIt) {
  stick->SetHandleRange(50.f);
  ASSERT_TRUE(PointerDriver::BeginDrag("Canvas/Player1Stick"));
  EXPECT_TRUE(stick->pressed());
  PointerDriver::DragBy({25.f, 0.f});
  // 25 pixels of a 50 pixel range is half deflection. The next drag goes well past the range and
  // stops at 1.
  EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f);
  PointerDriver::DragBy({100.f, 0.f});
  EXPECT_FLOAT_EQ(stick->horizontal(), 1.f);
  PointerDriver::EndDrag();
  EXPECT_EQ(stick->direction(), Vector2(0.f, 0.f));
  EXPECT_FALSE(stick->pressed());

  stick->SetAxesEnabled(false, true);  // a puzzle that offers only the vertical axis
  ASSERT_TRUE(PointerDriver::BeginDrag("Canvas/Player1Stick"));
  PointerDriver::DragBy({30.f, 40.f});
  // 40 of 50 pixels gives 0.8 upwards, and the 30 pixels sideways are dropped because that axis is
  // off.
  EXPECT_EQ(stick->input(), Vector2(0.f, 0.8f));
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.8f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
  PointerDriver::EndDrag();
}

TEST_F(OnScreenControls, ASwitchedOffStickLetsGoAndIsNoLongerFoundByName) {
  Input::SetJoystick("Player1Stick", {1.f, 0.f});
  Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
  stick->gameObject()->SetActive(false);
  // The stick is centred at once, but the axis in Input follows a Step later.
  EXPECT_EQ(stick->direction(), Vector2(0.f, 0.f));
  Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
  EXPECT_EQ(Input::FindJoystick("Player1Stick"), nullptr);
  EXPECT_FALSE(Input::SetJoystick("Player1Stick", {1.f, 0.f}));
  EXPECT_TRUE(LoggedPart("no live joystick named \"Player1Stick\""));
}

TEST_F(OnScreenControls, ATouchButtonHoldsItsNamedButtonAndLetsGoWhenSwitchedOff) {
  ASSERT_TRUE(PointerDriver::Press("Canvas/JumpButton"));
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  Step();
  EXPECT_TRUE(Input::GetButton("Jump"));
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  ASSERT_TRUE(PointerDriver::Release());
  Step();
  EXPECT_TRUE(Input::GetButtonUp("Jump"));

  Input::PressButton("Jump");  // the keyboard holds it too
  ASSERT_TRUE(PointerDriver::Press("Canvas/JumpButton"));
  Step();
  jump->gameObject()->SetActive(false);  // releases the touch, not the key
  EXPECT_FALSE(jump->pressed());
  Step();
  // The button and the key count as separate holders, so there is no up edge until ReleaseButton
  // drops the second one.
  EXPECT_TRUE(Input::GetButton("Jump"));
  EXPECT_FALSE(Input::GetButtonUp("Jump"));
  // The pointer was still down on a widget that has since gone inactive, so the release reports
  // Hidden instead of succeeding.
  EXPECT_EQ(PointerDriver::Release().status, PointerDriver::Status::Hidden);
  Input::ReleaseButton("Jump");
  Step();
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_EQ(PointerDriver::Press("Canvas/JumpButton").status, PointerDriver::Status::Hidden);
}

TEST_F(OnScreenControls, TheSpriteAnimatorShowsTheNeutralOrPressedLook) {
  auto* image = jump->gameObject()->AddComponent<engine::Image>();
  auto* looks = jump->gameObject()->AddComponent<engine::ControlSpriteAnimator>();
  looks->neutral = {"jump_idle", {1.f, 1.f, 1.f, 0.5f}};
  looks->pressed = {"jump_down", {1.f, 1.f, 1.f, 1.f}};
  Step();
  EXPECT_EQ(image->sprite(), "jump_idle");
  EXPECT_FLOAT_EQ(image->color().w, 0.5f);
  PointerDriver::Press("Canvas/JumpButton");
  // The look is applied during a frame, so the press shows on the image after a Step.
  Step();
  EXPECT_EQ(image->sprite(), "jump_down");
  PointerDriver::Release();
  looks->neutral.sprite.clear();  // an unset look leaves the image alone
  Step();
  EXPECT_EQ(image->sprite(), "jump_down");
}

}  // namespace
