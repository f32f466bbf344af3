// The ad panels: the loading panel's time scale (saved on the way from closed to open only),
// the shared look on unscaled time, the retry and welcome-back panels.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "tests/game/common/AudioHelpers.h"
#include "tests/game/services/AdsWorld.h"

namespace services_test {
namespace {

using game::InterstitialPlacement;

// Opens and closes the ad panels built by AdsWorld and reads what they leave behind: image alpha,
// object state, time scale, banner, ad impressions and playing clips. Each test sets its state
// first, calls Show, Hide or a button handler, then runs simulated time up to just before and just
// after a fade should end. IsActive changes at once on Hide, while the panel's object stays active
// until its fade is over, so the tests check the two separately. Tests that need a banner or an
// interstitial must start the ads before they open a panel.
class AdPanelsTest : public AdsWorld {
 protected:
  float PanelAlpha(engine::Component* p) { return p->GetComponent<engine::Image>()->color().w; }
  float DialogAlpha(engine::GameObject* bg) { return bg->GetComponent<engine::CanvasGroup>()->alpha(); }
};

// The loading panel fades for 0.5 s and gives the time scale back only at the end, so 0.45 s after
// Hide it is still 0 and at 0.55 s it is 0.5 again. The event count of 2 is one for Show and one
// for Hide, with none added when the fade ends.
TEST_F(AdPanelsTest, LoadingPanelGivesBackTheTimeScaleItFound) {
  engine::Time::SetTimeScale(0.5f);
  int visibilityEvents = 0;
  rewardedPanel->ShowStateChanged.Subscribe([&](engine::Object*, bool) { ++visibilityEvents; });
  rewardedPanel->Show();
  EXPECT_TRUE(rewardedPanel->IsActive());
  EXPECT_EQ(rewardedPanel->CurrentShowState(), game::ShowState::Show);
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  RunFor(1);
  rewardedPanel->Hide();
  EXPECT_FALSE(rewardedPanel->IsActive());
  RunFor(0.45);
  EXPECT_FLOAT_EQ(TimeScale(), 0);  // still fading
  EXPECT_TRUE(rewardedPanel->gameObject()->activeSelf());
  RunFor(0.1);
  EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
  EXPECT_FALSE(rewardedPanel->gameObject()->activeSelf());
  EXPECT_EQ(rewardedPanel->CurrentShowState(), game::ShowState::Hide);
  EXPECT_EQ(visibilityEvents, 2);
}

enum class Reopen { WhileOpen, WhileClosing };

class LoadingPanelReopenTest : public AdPanelsTest, public ::testing::WithParamInterface<Reopen> {};

// The time scale is already 0 at the second Show, both while open and during the fade. Saving it
// again there would replace 0.75 with 0 and leave the game frozen after the last Hide.
TEST_P(LoadingPanelReopenTest, ReopeningNeverRemembersItsOwnZero) {
  engine::Time::SetTimeScale(0.75f);
  rewardedPanel->Show();
  RunFor(0.5);
  if (GetParam() == Reopen::WhileClosing) {
    rewardedPanel->Hide();
    RunFor(0.2);
  }
  // In the closing case 0.3 s of the first fade is left here. Show has to cancel it, or it would
  // switch the object off and restart time under the open panel.
  rewardedPanel->Show();
  EXPECT_FLOAT_EQ(rewardedPanel->previousTimeScale, 0.75f);
  RunFor(1);  // the first close's fade would have ended here
  EXPECT_TRUE(rewardedPanel->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  rewardedPanel->Hide();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(TimeScale(), 0.75f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingPanelReopenTest, ::testing::Values(Reopen::WhileOpen, Reopen::WhileClosing));

TEST_F(AdPanelsTest, LookOpensAndClosesOnUnscaledTime) {
  engine::GameObject* bg = rewardedPanel->bg.Get();
  rewardedPanel->Show();  // time scale 0 from here on
  EXPECT_TRUE(bg->activeSelf());
  // A fade on scaled time would stand still at time scale 0. Halfway values at 0.15 s and final
  // ones at 0.35 s show that it runs on unscaled time.
  RunFor(0.15);
  EXPECT_GT(PanelAlpha(rewardedPanel), 0.2f);
  EXPECT_LT(PanelAlpha(rewardedPanel), 0.75f);
  RunFor(0.2);
  EXPECT_NEAR(PanelAlpha(rewardedPanel), 0.95f, 1e-4);
  EXPECT_NEAR(DialogAlpha(bg), 1.f, 1e-4);
  EXPECT_NEAR(bg->transform()->localScale().x, 1.f, 1e-4);
  rewardedPanel->Hide();
  // The dialog goes off at once and only the panel's image fades.
  EXPECT_FALSE(bg->activeSelf());
  RunFor(0.25);
  // 0.25 s is half of the 0.5 s fade, so about 0.475 of the 0.95 is left; the tolerance of 0.05
  // absorbs the frame steps.
  EXPECT_NEAR(PanelAlpha(rewardedPanel), 0.95f * 0.5f, 0.05);
}

TEST_F(AdPanelsTest, HidingAClosedLoadingPanelTouchesNothing) {
  engine::Time::SetTimeScale(0.3f);
  // No Show came before, so no time scale was saved; a restore here would overwrite the 0.3.
  interstitialPanel->Hide();
  RunFor(1);
  EXPECT_FLOAT_EQ(TimeScale(), 0.3f);
}

TEST_F(AdPanelsTest, RetryPanelShowsTheBannerWhileOnAndLeavesTimeAlone) {
  StartAds();
  retryPanel->Show();
  Step();
  EXPECT_TRUE(engine::AdMediation::banner(kBannerUnit)->visible);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  retryPanel->Hide();
  RunFor(0.25);
  EXPECT_TRUE(retryPanel->gameObject()->activeSelf());  // 0.3 s fade
  RunFor(0.1);
  EXPECT_FALSE(retryPanel->gameObject()->activeSelf());
  EXPECT_FALSE(engine::AdMediation::banner(kBannerUnit)->visible);
}

TEST_F(AdPanelsTest, WelcomeBackContinueShowsTheResumeInterstitial) {
  StartAdsWithInterstitialReady();
  welcomeBack->Show();
  EXPECT_TRUE(welcomeBack->IsActive());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  // Continue closes this panel and opens the interstitial's loading panel in the same call, so the
  // two overlap during the fade. The impression is expected 2.55 s after the click, once the 2 s
  // wait is over.
  welcomeBack->OnClickContinue();
  EXPECT_FALSE(welcomeBack->IsActive());
  EXPECT_FALSE(welcomeBack->bg->activeSelf());
  EXPECT_TRUE(interstitialPanel->IsActive());  // the resume ad waits its 2 s
  RunFor(0.55);
  EXPECT_FALSE(welcomeBack->gameObject()->activeSelf());
  RunFor(2);
  EXPECT_EQ(Impressions(engine::AdFormat::Interstitial), 1);
}

TEST_F(AdPanelsTest, WelcomeBackLoadsTheResumeInterstitialWhenItOpens) {
  // Without fill the start-up load brings no ad, so the panel still has one to load when it opens.
  // Start-up logs loads too, which is why the test compares with a count taken just before Show.
  engine::Device::profile().ads.interstitial.fill = false;
  StartAds();
  engine::Device::profile().ads.interstitial.fill = true;
  int before = engine::Log::Count("[AdMediation] Load interstitial interstitial-unit");
  welcomeBack->Show();
  EXPECT_EQ(engine::Log::Count("[AdMediation] Load interstitial interstitial-unit"), before + 1);
}

enum class Button { Retry, Cancel, Continue };

class PanelClickTest : public AdPanelsTest, public ::testing::WithParamInterface<Button> {};

TEST_P(PanelClickTest, ButtonsClickOnTheSoundSource) {
  engine::AudioClip* click = engine::AudioClip::Create("UI_Click_1", 0.2f);
  // The audio manager has to exist before the click. The clips are read without a step in between,
  // so the 0.2 s click is still playing.
  auto* audio = common_test::MakeAudioManager(Create("AudioManager"), {click});
  StartAds();
  switch (GetParam()) {
    case Button::Retry: retryPanel->Show(); retryPanel->OnClickRetry(); break;
    case Button::Cancel: retryPanel->Show(); retryPanel->OnClickCancel(); break;
    case Button::Continue: welcomeBack->Show(); welcomeBack->OnClickContinue(); break;
  }
  auto playing = audio->GetSource(game::AudioSourceType::Sound)->playingClips();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0], click);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PanelClickTest, ::testing::Values(Button::Retry, Button::Cancel, Button::Continue));

}  // namespace
}  // namespace services_test
