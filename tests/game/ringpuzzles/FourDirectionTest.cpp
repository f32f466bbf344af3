// The four-direction ray control: the head's three tip positions judged on where it is now, the
// swing, and the pad's buttons bound to clicks.
#include <gtest/gtest.h>

#include "game/Puzzles/Light/FourDirectionButtonControllHandler.h"
#include "tests/game/ringpuzzles/RingWorld.h"

namespace game {
namespace {

// These tests drive the ray control in two ways: tip steps called directly with the current angle
// set by hand, and a full session that begins with PerformAction and then goes through the pad's
// clicks. The head is a child of the base, so yaw is read on the base and tip on the head's own
// local angles. The rays start switched off, which makes their switching visible.
class FourDirectionTest : public RingWorld {
 protected:
  FourDirectionTest() {
    control = Create("Aim")->AddComponent<FourDirectionButtonControllHandler>();
    control->leftRighTransform = Create("Base")->transform();
    control->upDownTransform = Create("Head", control->leftRighTransform.Get())->transform();
    control->rays = Create("Rays");
    control->rays->SetActive(false);
  }
  FourDirectionButtonControllHandler* control = nullptr;
};

TEST_F(FourDirectionTest, TipStepsFollowWhereTheHeadIsNow) {
  struct Case {
    float current;
    bool up;
    float target;
  } cases[] = {
      {0, true, 40},   {40, true, 7},  {40, false, 0}, {0, false, -40}, {-40, false, 7},
      {-40, true, 0},  {19, true, 40},  {21, true, 7},  {-21, false, 7}, {-19, false, -40},
  };
  // The pairs around 20 show that the present angle decides: up from 19 asks for 40, while up from
  // 21 leaves the 7 alone.
  for (const Case& c : cases) {
    control->currentVertical = c.current;
    control->targetVertical = 7;  // a target no step sets: 7 means "no change"
    if (c.up) control->OnMoveUpPressed();
    else control->OnMoveDownPressed();
    EXPECT_FLOAT_EQ(control->targetVertical, c.target) << c.current << (c.up ? " up" : " down");
  }
}

TEST_F(FourDirectionTest, ThePadsClicksAimAndLeavingStopsTheSwingButKeepsTheAim) {
  pad->upBtn->onClick.AddListener([] {});
  control->PerformAction(p1);
  // The cleared flag keeps the pad from binding its own handlers later, so the listener count
  // checked below stays at one.
  EXPECT_FALSE(pad->isChangeListner);
  RunFor(1.05);
  EXPECT_TRUE(control->rays->activeSelf());
  Click(pad->upBtn.Get());
  RunFor(2.0);
  EXPECT_NEAR(control->currentVertical, 40.f, 0.5f);
  // A tip of 40 reads as 320 because the head turns by the negative angle and 360 - 40 = 320.
  EXPECT_NEAR(control->upDownTransform->localEulerAngles().z, 320.f, 0.5f);
  Click(cwButton);
  RunFor(1.0);
  EXPECT_NEAR(control->leftRighTransform->eulerAngles().y, 50.f, 1.5f);
  EXPECT_EQ(pad->upBtn->onClick.listenerCount(), 1) << "the earlier listener is gone";
  Click(padAction);
  Step();
  EXPECT_EQ(control->horizontalInput, 0.f);
  EXPECT_FALSE(control->rays->activeSelf());
  const float yaw = control->leftRighTransform->eulerAngles().y;
  RunFor(0.5);
  EXPECT_FLOAT_EQ(control->leftRighTransform->eulerAngles().y, yaw);
}

}  // namespace
}  // namespace game
