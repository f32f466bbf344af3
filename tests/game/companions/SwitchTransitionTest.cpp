// The switch transition: snap or arc to the newly controlled character, the grey world and the
// hidden gameplay panel until it arrives.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/PostEffectVolume.h"
#include "game/Gameplay/Companions/CubeLerpBetweenPlayers.h"
#include "tests/game/gameplay/GameplayWorld.h"

namespace {

using game::GameplayUIEnum;

// Plays a change of control in a small level and follows the object that travels to the newly
// controlled character. The travel tests set the distance, press the switch through the hub and
// run the clock to points around the expected end. Until that end the panel is hidden and the
// saturation is -100; then both come back and the completion event is counted. The fixture joins
// players and volume before StartLevel, so the component starts with them in place.
class SwitchTransition : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    testing_support::MakeBlock("Ground", {0.f, 0.f, 0.f});
    auto* volumeObject = Create("Volume");
    hub->globalVolume = volumeObject->AddComponent<engine::PostEffectVolume>();
    profile = engine::Assets::Load<engine::PostEffectProfile>("Post/Full");
    profile->AddColourGrading();
    hub->globalVolume->SetProfile(profile);
    auto* go = Create("SwitchTransition");
    cube = go->AddComponent<game::CubeLerpBetweenPlayers>();
    cube->player1 = p1->transform();
    cube->player2 = p2->transform();
    cube->OnSwitchingComplete.Subscribe([this] { ++completions; });
    StartLevel();
  }

  float Saturation() const { return profile->TryGetColourGrading()->saturation; }
  bool PanelShown() const { return ui->gameplayUIPanel->Showing(); }
  engine::Vector3 At() const { return cube->transform()->position(); }

  // A press of the switch button once its debounce allows it.
  void Switch() {
    RunFor(0.6);
    const float before = engine::Time::time();
    hub->OnClickControlChange();
    switchedAt = before;
  }

  engine::PostEffectProfile* profile = nullptr;
  game::CubeLerpBetweenPlayers* cube = nullptr;
  int completions = 0;
  float switchedAt = 0.f;
};

TEST_F(SwitchTransition, StartsAtPlayer1AndStaysIdleWhileControlDoesNotChange) {
  EXPECT_TRUE(engine::Vec3::Equal(At(), p1->transform()->position()));
  RunFor(1.0);
  EXPECT_FALSE(cube->isSwitching);
  EXPECT_TRUE(PanelShown());
  EXPECT_FLOAT_EQ(Saturation(), 0.f);
}

struct TravelCase {
  const char* what;
  float player2X;  // player 1 stands at the origin
  bool arcs;
  // Progress runs at 0.05 a second with the defaults, whatever the distance: 0.5 after 10 s for a
  // snap, 1 after 20 s for an arc of 8 or of 12 units.
  float endFraction;
  float endSeconds;  // of game time, with the defaults
};

class SwitchTravel : public SwitchTransition, public testing::WithParamInterface<TravelCase> {};

TEST_P(SwitchTravel, EndsAtItsFractionWithTheWorldGreyAndThePanelHiddenUntilThen) {
  const TravelCase& c = GetParam();
  p2->transform()->SetPosition({c.player2X, 0.f, 0.f});
  Step();
  Switch();
  Step();
  ASSERT_TRUE(cube->isSwitching);
  EXPECT_FALSE(PanelShown());
  EXPECT_FLOAT_EQ(Saturation(), -100.f);
  if (!c.arcs) EXPECT_TRUE(engine::Vec3::Equal(At(), p2->transform()->position())) << "snaps in the first frame";
  else EXPECT_LT(At().x, c.player2X - 0.5f) << "still on its way";

  // 12 units in 20 s average 0.6 a second, so stopping up to 0.1 s short of half way costs about
  // 0.06 in x, inside the 0.1 allowed below.
  RunFor(c.endSeconds / 2 - 0.1);
  if (c.arcs) {
    // Half way the arc is at its top: sin(pi/2) times the capped height.
    const float top = std::fmin(cube->journeyLength * cube->heightMultiplier, cube->maxHeightOffset);
    EXPECT_NEAR(At().y, top, 0.05f);
    EXPECT_NEAR(At().x, c.player2X / 2, 0.1f);
  }
  // Worked out from the game clock, since the single steps above have used up time too. The checks
  // then fall about 0.2 s before the end and 0.1 s after it.
  const float untilEnd = c.endSeconds - (engine::Time::time() - switchedAt);
  RunFor(untilEnd - 0.2);
  EXPECT_TRUE(cube->isSwitching) << "not before fraction " << c.endFraction;
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(completions, 0);
  RunFor(0.3);
  EXPECT_FALSE(cube->isSwitching);
  EXPECT_NEAR(cube->Fraction(), c.endFraction, 0.01f);
  EXPECT_TRUE(PanelShown());
  EXPECT_FLOAT_EQ(Saturation(), 0.f);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(At().x, c.player2X, 0.05f);
  EXPECT_NEAR(At().y, 0.f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchTravel,
                         testing::Values(TravelCase{"near", 3.f, false, 0.5f, 10.f},
                                         TravelCase{"at the threshold", 5.f, false, 0.5f, 10.f},
                                         TravelCase{"far", 8.f, true, 1.f, 20.f},
                                         TravelCase{"far, height capped", 12.f, true, 1.f, 20.f}),
                         [](const testing::TestParamInfo<TravelCase>& i) {
                           std::string n = i.param.what;
                           // Test names may hold letters, digits and underscores, so "far, height
                           // capped" becomes far__height_capped. The cast is needed because
                           // isalnum is undefined for a negative char.
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(SwitchTransition, ASecondSwitchMidTravelStartsAgainFromWhereTheObjectIs) {
  p2->transform()->SetPosition({8.f, 0.f, 0.f});
  Step();
  Switch();
  RunFor(5.0);
  const engine::Vector3 midway = At();
  ASSERT_TRUE(cube->isSwitching);
  ASSERT_GT(midway.x, 0.5f);
  Switch();
  Step();
  EXPECT_TRUE(cube->isSwitching);
  // Switch runs 0.6 s before it presses; at an average of 0.4 units a second the object moves
  // about 0.24 beyond midway, hence the tolerance of 0.3.
  EXPECT_NEAR(cube->startPosition.x, midway.x, 0.3f);
  EXPECT_TRUE(engine::Vec3::Equal(cube->targetPosition, p1->transform()->position()));
  EXPECT_NEAR(cube->journeyLength, engine::Vec3::Distance(cube->startPosition, cube->targetPosition), 1e-4f);
  EXPECT_FALSE(PanelShown());
}

TEST_F(SwitchTransition, APauseHoldsTheTravel) {
  p2->transform()->SetPosition({8.f, 0.f, 0.f});
  Step();
  Switch();
  RunFor(5.0);
  engine::Time::SetTimeScale(0.f);
  Step();
  const engine::Vector3 held = At();
  const float fraction = cube->Fraction();
  // About 15 of the 20 s were left, so a travel that counted real time would have ended within
  // these 30 s.
  RunFor(30.0);
  EXPECT_TRUE(engine::Vec3::Equal(At(), held));
  EXPECT_FLOAT_EQ(cube->Fraction(), fraction);
  EXPECT_TRUE(cube->isSwitching);
  EXPECT_FALSE(PanelShown());
}

TEST_F(SwitchTransition, ATravelOfNoLengthEndsAtOnce) {
  // The object is put on its coming target, so start and target coincide. The end must then come
  // in the first frame, with the same event and restored screen as a full travel.
  cube->transform()->SetPosition(p2->transform()->position());
  Switch();
  Step();
  EXPECT_FALSE(cube->isSwitching);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(PanelShown());
  EXPECT_FLOAT_EQ(Saturation(), 0.f);
}

TEST_F(SwitchTransition, SceneSpeedsMakeATravelOfAboutASecond) {
  // Set after the level has started, so these speeds have to be read later than start-up. Both at
  // 1 bring the whole arc to 1 s, between the checks at 0.9 and 1.1 s.
  cube->baseLerpSpeed = 1.f;
  cube->switchSpeedMultiplier = 1.f;
  p2->transform()->SetPosition({8.f, 0.f, 0.f});
  Step();
  Switch();
  RunFor(0.9);
  EXPECT_TRUE(cube->isSwitching);
  RunFor(0.2);
  EXPECT_FALSE(cube->isSwitching);
  EXPECT_TRUE(PanelShown());
}

}  // namespace
