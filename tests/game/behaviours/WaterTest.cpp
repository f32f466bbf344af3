// The freezable water visuals, for both kinds of scroller.
#include <gtest/gtest.h>

#include "game/Gameplay/Behaviours/Fountain.h"
#include "game/Gameplay/Behaviours/WaterPit.h"
#include "tests/support/SimWorld.h"

namespace {

// Runs the same tests on both water kinds, reaching them through fields and calls they share. The
// constructor leaves the object inactive, so a test can still change lists or remove the ice
// before SetActive(true) lets the component run.
template <class W>
class Water : public testing_support::SimWorld {
 protected:
  using Scroller = std::remove_reference_t<decltype(*std::declval<W>().waterfall[0].Get())>;

  Water() {
    auto* go = Create("Water");
    go->SetActive(false);
    water = go->AddComponent<W>();
    for (int i = 0; i < 2; ++i) {
      auto* s = Create("Surface", go->transform())->template AddComponent<Scroller>();
      scrollers.push_back(s);
      water->waterfall.emplace_back(s);
    }
    frozen = Create("Ice", go->transform());
    frozen->SetActive(false);
    water->FrozenMesh = frozen;
    water->waterfallXSpeedTo = {0.1f, 0.3f};
    water->waterfallYSpeedTo = {0.2f, 0.4f};
  }
  // Scroller i is compared with entry i of the target lists as they stand at the call, so both
  // lists need two entries here.
  void ExpectFlowing() {
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(game::ScrollSpeedX(*scrollers[i]), water->waterfallXSpeedTo[i]);
      EXPECT_FLOAT_EQ(game::ScrollSpeedY(*scrollers[i]), water->waterfallYSpeedTo[i]);
    }
  }

  W* water = nullptr;
  std::vector<Scroller*> scrollers;
  engine::GameObject* frozen = nullptr;
};

using WaterKinds = testing::Types<game::Fountain, game::WaterPit>;
TYPED_TEST_SUITE(Water, WaterKinds);

TYPED_TEST(Water, FlowsAtItsTargetSpeedsFromTheFirstFrame) {
  this->water->gameObject()->SetActive(true);
  this->Step();
  this->ExpectFlowing();
}

TYPED_TEST(Water, FreezeShowsTheIceAndThawHidesItRecordsTheSpeedsAndFlowsAgain) {
  this->water->gameObject()->SetActive(true);
  this->Step();
  game::IToggle* toggle = this->water;
  toggle->Pause();
  EXPECT_TRUE(this->frozen->activeSelf());
  this->ExpectFlowing();
  // Scroller 0 gets speeds unlike its targets, which shows that Play records what the scrollers
  // hold at that moment: 5 and 6 for the first, still 0.3 and 0.4 for the second. After recording,
  // the targets are back in force.
  game::SetScrollSpeed(*this->scrollers[0], 5.f, 6.f);
  toggle->Play();
  EXPECT_FALSE(this->frozen->activeSelf());
  EXPECT_EQ(this->water->waterfallXSpeedFrom, (std::vector<float>{5.f, 0.3f}));
  EXPECT_EQ(this->water->waterfallYSpeedFrom, (std::vector<float>{6.f, 0.4f}));
  this->ExpectFlowing();
}

TYPED_TEST(Water, ThawWithoutIceStillRuns) {
  this->water->FrozenMesh = nullptr;
  this->water->gameObject()->SetActive(true);
  this->Step();
  this->water->Play();
  this->ExpectFlowing();
}

TYPED_TEST(Water, SpeedListsShorterThanTheScrollersAreAWarningAndSwitchItOff) {
  // One Y speed for two scrollers is enough to switch the component off, although the X list is
  // complete.
  this->water->waterfallYSpeedTo = {0.2f};
  this->water->gameObject()->SetActive(true);
  this->Step();
  EXPECT_FALSE(this->water->enabled());
  EXPECT_TRUE(this->LoggedPart("has fewer speeds than scrollers; it switches off"));
  EXPECT_FLOAT_EQ(game::ScrollSpeedX(*this->scrollers[1]), 0.f) << "speeds left alone";
  // Called directly on the disabled component: Pause still handles the ice but must not touch the
  // scrollers.
  this->water->Pause();
  EXPECT_TRUE(this->frozen->activeSelf()) << "the ice still shows";
  EXPECT_FLOAT_EQ(game::ScrollSpeedX(*this->scrollers[1]), 0.f);
}

}  // namespace
