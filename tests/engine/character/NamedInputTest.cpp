/*
 * Checks NamedInput, which reads a keyboard, a gamepad and a touch name as one input and can be
 * locked through useInput. The tests press or deflect the raw Input, step the world so that edges
 * and axes update, and then read the result through the named input.
 */
#include <gtest/gtest.h>

#include "engine/character/NamedInput.h"
#include "engine/input/Input.h"
#include "engine/reflect/JsonRecord.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

class NamedInputs : public testing_support::SimWorld {};

TEST_F(NamedInputs, AnyOfTheThreeNamesPressesAndTheKeyboardNameReadsAKey) {
  // The three names differ, so each case below can be answered by one source only.
  NamedInput push{"E", "A", "Push"};
  struct Case {
    const char* what;
    std::function<void()> press, release;
  };
  std::vector<Case> cases = {
      {"key E", [] { Input::PressKey(KeyCode::E); }, [] { Input::ReleaseKey(KeyCode::E); }},
      {"gamepad button A", [] { Input::PressButton("A"); }, [] { Input::ReleaseButton("A"); }},
      {"touch button Push", [] { Input::PressButton("Push"); }, [] { Input::ReleaseButton("Push"); }},
  };
  for (auto& c : cases) {
    c.press();
    Step();
    EXPECT_TRUE(push.GetButtonDown()) << c.what;
    EXPECT_TRUE(push.GetButton()) << c.what;
    // The press is still held over this second step, so the button stays on while its down edge
    // must be gone.
    Step();
    EXPECT_FALSE(push.GetButtonDown()) << c.what << ": a down edge lasts one frame";
    EXPECT_TRUE(push.GetButton()) << c.what;
    c.release();
    Step();
    EXPECT_TRUE(push.GetButtonUp()) << c.what;
    EXPECT_FALSE(push.GetButton()) << c.what;
  }
  // A button named "E" is not the key E.
  Input::PressButton("E");
  Step();
  EXPECT_FALSE(push.GetButton());
}

TEST_F(NamedInputs, ALockedInputReadsNothingUntilItIsGivenBack) {
  NamedInput jump{"Space", "X", "Jump"};
  NamedInput horizontal{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
  Input::PressButton("Jump");
  Input::SetAxis("Horizontal", 1.f);
  jump.useInput = false;
  horizontal.useInput = false;
  // A full second lets the smoothed axis reach its value, so the zeros below come from the lock
  // and not from the ramp.
  RunFor(1.0);
  EXPECT_FALSE(jump.GetButton());
  EXPECT_FALSE(jump.GetButtonDown());
  EXPECT_EQ(horizontal.GetAxis(), 0.f);
  EXPECT_EQ(horizontal.GetAxisRaw(), 0.f);
  jump.useInput = true;
  horizontal.useInput = true;
  // No step is needed after unlocking: the lock acts when the input is read, and the button held
  // underneath was never lost.
  EXPECT_TRUE(jump.GetButton());
  EXPECT_FLOAT_EQ(horizontal.GetAxisRaw(), 1.f);
}

TEST_F(NamedInputs, AnAxisReadsTheLargestDeflectionOfItsNames) {
  NamedInput vertical{"Vertical", "LeftAnalogVertical", "TouchVertical"};
  Input::SetAxis("Vertical", 0.3f);
  Input::SetAxis("LeftAnalogVertical", -0.8f);
  Input::SetAxis("TouchVertical", 0.5f);
  RunFor(1.0);
  // Size is compared without the sign: 0.8 beats 0.5 and 0.3, and the result keeps its minus.
  EXPECT_FLOAT_EQ(vertical.GetAxisRaw(), -0.8f);
  EXPECT_FLOAT_EQ(vertical.GetAxis(), -0.8f);
  Input::SetAxis("LeftAnalogVertical", 0.f);
  Step();
  // Only the raw value is checked here, since the smoothed one may still be on its way after a
  // single step.
  EXPECT_FLOAT_EQ(vertical.GetAxisRaw(), 0.5f);
}

TEST_F(NamedInputs, FieldsRoundTripThroughJson) {
  NamedInput in{"M", "M", "M"};
  // Inputs read normally without setting this flag, so false is not the default, and a field
  // dropped on the way through JSON would show up.
  in.useInput = false;
  auto back = FromJson<NamedInput>(ToJson(in));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->keyboard, "M");
  EXPECT_EQ(back->mobile, "M");
  EXPECT_FALSE(back->useInput);
}

}  // namespace

}  // namespace engine
