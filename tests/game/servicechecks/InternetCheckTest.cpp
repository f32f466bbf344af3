/*
 * Runs the connection checker and its no-internet panel against a simulated network. The checker
 * asks a list of sites in turn, round after round; when none answers or local reachability is
 * gone, it shows the panel, stops time and ends its loop. A retry press raises an event that
 * restarts the checker and also starts a probe of the panel's own, about a second later; a success
 * hides the panel and resumes time. Tests steer this through the device profile's network and
 * follow it by log lines and real time, since the time scale is 0 while the panel is up.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Services/InternetCheck/InternetCheck.h"
#include "game/Services/InternetCheck/NoInternetPanel.h"
#include "tests/game/servicechecks/ChecksWorld.h"

namespace {

using engine::Device;
using engine::NetworkReachability;
using game::InternetCheck;
using game::NoInternetPanel;

// This site is asked first in each round, so counting this line counts rounds, those of the
// checker and the panel's own probes alike.
const std::string kFirstGet = "[Http] GET https://example.com (time-out 5 s)";
const std::string kRetryLine = "Retry clicked → restarting internet checks.";

class Connection : public servicechecks_test::ChecksWorld {
 protected:
  // The root, the backdrop and the dialog all start switched off, so a visible panel means that
  // showing it switched on all three.
  Connection() {
    root = Create("NoInternetPanel");
    root->SetActive(false);
    panel = root->AddComponent<NoInternetPanel>();
    backdrop = Create("Panel", root->transform());
    backdrop->AddComponent<engine::Image>();
    backdrop->SetActive(false);
    dialog = Create("Bg", root->transform());
    dialog->AddComponent<engine::CanvasGroup>();
    dialog->SetActive(false);
    loading = Create("Loading", dialog->transform());
    retry = Create("Retry", dialog->transform());
    panel->panel = backdrop;
    panel->bg = dialog;
    panel->loadingObject = loading;
    panel->retryBtn = retry;
    // Counts accepted presses: one that the panel refuses raises no event.
    NoInternetPanel::OnClickInterentRetryBtn.Subscribe([this] { ++retryEvents; });
  }

  // The checker starts checking as soon as its object is switched on.
  void StartChecker() {
    // The panel must be set before the object is switched on, because an offline start shows it
    // during that very call.
    checkerObject = Create("InternetCheck");
    checkerObject->SetActive(false);
    check = checkerObject->AddComponent<InternetCheck>();
    check->noInternetPanel = panel;
    checkerObject->SetActive(true);
  }
  // A failed ASSERT in a helper returns from the helper only, so the calling test goes on; these
  // helpers must stay void for ASSERT to compile.
  void StartOnline() {
    StartChecker();
    ASSERT_TRUE(RunUntil([this] { return check->IsInternetReachable(); }, 1));
  }
  // The sites start failing after a good first round, so the loss shows at the next one, about 5.1
  // s after the first; the limit of 6 s covers that.
  void StartLost() {
    StartOnline();
    SitesAnswer(503);
    ASSERT_TRUE(RunUntil([this] { return panel->IsActive(); }, 6));
  }

  // Applies to sites without an entry of their own in the profile, so a test can make one site
  // fail while the others answer.
  static void SitesAnswer(int status) { Device::profile().network.unlisted.status = status; }
  static void SetReachability(NetworkReachability r) { Device::profile().network.reachability = r; }
  // Looks at the objects, not at IsActive(), which turns false as soon as hiding begins while the
  // root is still fading out.
  bool PanelVisible() const { return root->activeSelf() && backdrop->activeSelf() && dialog->activeSelf(); }

  engine::GameObject *root, *backdrop, *dialog, *loading, *retry, *checkerObject = nullptr;
  NoInternetPanel* panel;
  InternetCheck* check = nullptr;
  int retryEvents = 0;
};

TEST_F(Connection, StartingOfflineShowsThePanelAtOnceWithoutALostWarning) {
  SetReachability(NetworkReachability::NotReachable);
  StartChecker();
  EXPECT_TRUE(panel->IsActive());
  EXPECT_TRUE(PanelVisible());
  EXPECT_EQ(TimeScale(), 0.f);
  EXPECT_FALSE(LoggedPart("Internet lost"));  // the flag was already false
  EXPECT_FALSE(check->IsChecking());
  EXPECT_TRUE(retry->activeSelf());
  EXPECT_FALSE(loading->activeSelf());
  // Long enough for two more rounds at about 5.1 and 10.2 s, had the loop been running.
  RunFor(12);
  EXPECT_EQ(Count(kFirstGet), 0);  // the loop waits for a retry press
  EXPECT_FALSE(check->IsInternetReachable());
}

TEST_F(Connection, ChecksEveryIntervalOnRealTimeWhilePaused) {
  engine::Time::SetTimeScale(0);
  StartChecker();
  EXPECT_FALSE(check->IsInternetReachable());  // until the first answer
  RunFor(11);
  EXPECT_TRUE(check->IsInternetReachable());
  // The next round would start at about 15.3 s, beyond the 11 s run. The reconnect line appears
  // once for three good rounds, as it marks the change from unreachable to reachable.
  EXPECT_EQ(Count(kFirstGet), 3);  // at about 0, 5.1 and 10.2 s
  EXPECT_EQ(Count("Internet reconnected."), 1);
  EXPECT_FALSE(panel->IsActive());
}

TEST_F(Connection, ASiteThatTimesOutDelaysTheCheckByItsTimeOut) {
  Device::profile().network.http["https://example.com"].noAnswer = true;
  StartChecker();
  ASSERT_TRUE(RunUntil([this] { return check->IsInternetReachable(); }, 10));
  auto at = LoggedAt("Internet reconnected.");
  ASSERT_TRUE(at);
  // The first site uses up its whole 5 s time-out, then the second answers in about 0.1 s. That
  // one answer is enough, so the second site logs no failure.
  EXPECT_NEAR(*at, 5.1, 0.05);
  EXPECT_TRUE(Logged("Ping failed to https://example.com: ConnectionError"));
  EXPECT_FALSE(LoggedPart("Ping failed to https://example.org"));
}

TEST_F(Connection, LosingTheSitesPausesShowsThePanelAndStopsTheLoop) {
  StartLost();
  EXPECT_TRUE(Logged("Internet lost (remote check)."));
  // A single failing site is not a loss: each of the three must have been tried. They do answer,
  // with status 503, hence ProtocolError and not ConnectionError.
  for (const char* site : {"https://example.com", "https://example.org", "https://example.net"})
    EXPECT_TRUE(Logged(std::string("Ping failed to ") + site + ": ProtocolError")) << site;
  EXPECT_TRUE(PanelVisible());
  EXPECT_EQ(TimeScale(), 0.f);
  EXPECT_FALSE(check->IsInternetReachable());
  EXPECT_FALSE(check->IsChecking());

  // The connection coming back on its own changes nothing: only a retry press restarts.
  SitesAnswer(200);
  // Taken after the loop has stopped, so any later request would show as a difference.
  int gets = Count(kFirstGet);
  RunFor(12);
  EXPECT_EQ(Count(kFirstGet), gets);
  EXPECT_TRUE(panel->IsActive());
  EXPECT_FALSE(check->IsInternetReachable());
  EXPECT_EQ(TimeScale(), 0.f);
}

TEST_F(Connection, LosingLocalReachabilityNamesTheLocalCheck) {
  StartOnline();
  // The sites would still answer here, so the loss comes from local reachability alone and has its
  // own message.
  SetReachability(NetworkReachability::NotReachable);
  ASSERT_TRUE(RunUntil([this] { return panel->IsActive(); }, 6));
  EXPECT_TRUE(Logged("Internet lost (local check)."));
  EXPECT_EQ(TimeScale(), 0.f);
}

TEST_F(Connection, ShowFadesTheDialogInOnRealTime) {
  SetReachability(NetworkReachability::NotReachable);
  StartChecker();
  auto* image = backdrop->GetComponent<engine::Image>();
  auto* group = dialog->GetComponent<engine::CanvasGroup>();
  // Read in the same frame as the showing, so these are the starting values of the fade. By 0.35 s
  // the backdrop reaches 0.95 and the dialog full opacity and size.
  EXPECT_EQ(image->color().a, 0.f);
  EXPECT_EQ(group->alpha(), 0.f);
  EXPECT_EQ(dialog->transform()->localScale().x, 0.f);
  RunFor(0.35);  // the time scale is 0 meanwhile
  EXPECT_NEAR(image->color().a, 0.95f, 1e-4);
  EXPECT_NEAR(group->alpha(), 1.f, 1e-4);
  EXPECT_NEAR(dialog->transform()->localScale().x, 1.f, 1e-4);
}

TEST_F(Connection, ASuccessfulRetryHidesThePanelAndResumesTime) {
  SetReachability(NetworkReachability::NotReachable);
  StartChecker();
  // Restored before the press, since a retry without local reachability gives up before asking any
  // site.
  SetReachability(NetworkReachability::ViaLocalNetwork);
  panel->OnClickRetry();
  EXPECT_EQ(retryEvents, 1);
  EXPECT_TRUE(Logged(kRetryLine));
  EXPECT_FALSE(retry->activeSelf());
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_TRUE(check->IsChecking());

  ASSERT_TRUE(RunUntil([this] { return !panel->IsActive(); }, 3));
  EXPECT_TRUE(Logged("Internet check successful via https://example.com"));
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_FALSE(panel->isRetrying);
  EXPECT_FALSE(loading->activeSelf());
  // Hiding has two stages: the flag, the time scale and the loading sign change at once, while the
  // objects stay on for the fade and are off 0.55 s later.
  EXPECT_TRUE(root->activeSelf());  // still fading out
  RunFor(0.55);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(backdrop->activeSelf());
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_TRUE(check->IsInternetReachable());
  EXPECT_TRUE(check->IsChecking());
}

TEST_F(Connection, AFailedRetryShowsTheButtonAgainButLocksItForTenSeconds) {
  StartLost();
  panel->OnClickRetry();
  double pressed = Now();
  ASSERT_TRUE(RunUntil([] { return engine::Log::Contains("All internet checks failed."); }, 3));
  EXPECT_TRUE(retry->activeSelf());
  EXPECT_FALSE(loading->activeSelf());
  // Still inside the ten-second lock, although the button is already visible again, so the press
  // below must change nothing.
  RunFor(5);
  panel->OnClickRetry();  // locked
  EXPECT_EQ(retryEvents, 1);
  EXPECT_EQ(Count(kRetryLine), 1);
  ASSERT_TRUE(RunUntil([this] { return !panel->isRetrying; }, 10));
  // One second before the probe, about 0.1 s for each of the three failing sites, then the
  // ten-second lock: 11.3 s from the press.
  EXPECT_NEAR(Now() - pressed, 1 + 0.3 + 10, 0.1);
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(TimeScale(), 0.f);
  panel->OnClickRetry();
  EXPECT_EQ(retryEvents, 2);
}

TEST_F(Connection, AnAcceptedPressClicksOnTheSoundSource) {
  auto* go = Create("AudioManager");
  go->SetActive(false);
  auto* audio = go->AddComponent<game::AudioManager>();
  audio->soundAudioSource = go->AddComponent<engine::AudioSource>();
  audio->audioClips.emplace_back(engine::AudioClip::Create("UI_Click_1", 0.2f));
  go->SetActive(true);
  StartLost();
  panel->OnClickRetry();
  // No frame is run after the press, so the clip is found while it is still playing.
  ASSERT_EQ(audio->soundAudioSource->playingClips().size(), 1u);
  EXPECT_EQ(audio->soundAudioSource->playingClips()[0]->name(), "UI_Click_1");
}

TEST_F(Connection, APressWhileARetryRunsIsIgnored) {
  StartLost();
  panel->OnClickRetry();
  // A second press in the same frame and a third one a frame later both meet a retry already under
  // way; the first alone counts.
  panel->OnClickRetry();
  Step();
  panel->OnClickRetry();
  EXPECT_EQ(retryEvents, 1);
  EXPECT_EQ(Count(kRetryLine), 1);
}

TEST_F(Connection, ARetryWithoutLocalReachabilityFreesTheButtonAtOnce) {
  SetReachability(NetworkReachability::NotReachable);
  StartChecker();
  panel->OnClickRetry();
  // Covers the second of waiting before the probe. Unlike a retry that failed at the sites, this
  // one sets no ten-second lock, so the next press counts at once.
  RunFor(1.05);
  EXPECT_TRUE(Logged("No internet connection (local reachability failed)."));
  EXPECT_FALSE(panel->isRetrying);
  EXPECT_TRUE(retry->activeSelf());
  EXPECT_FALSE(loading->activeSelf());
  panel->OnClickRetry();
  EXPECT_EQ(retryEvents, 2);
}

// The checker restarted by the press fails before the connection returns, then the panel's own
// probe (a second later) gets through: the checker must not stay stopped and unreachable.
TEST_F(Connection, APanelProbeThatSucceedsAfterTheCheckerGaveUpRestartsTheChecker) {
  StartLost();
  panel->OnClickRetry();
  // The checker fails within about 0.3 s, well before the panel's probe at one second. Turning the
  // sites back on in between lets the two get different results.
  ASSERT_TRUE(RunUntil([this] { return !check->IsChecking(); }, 1));  // failed again, no re-show
  SitesAnswer(200);
  ASSERT_TRUE(RunUntil([this] { return !panel->IsActive(); }, 2));
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_TRUE(check->IsInternetReachable());
  EXPECT_TRUE(check->IsChecking());
  int gets = Count(kFirstGet);
  // Longer than the 5.1 s between rounds, so a checker that is really running must ask at least
  // once more.
  RunFor(5.5);
  EXPECT_GT(Count(kFirstGet), gets);
  EXPECT_TRUE(check->IsInternetReachable());
}

// The connection drops again just after the panel's probe got its answer: the restarted checker
// shows the panel again, during the fade-out of the one just hidden, and it stays shown.
TEST_F(Connection, AConnectionLostDuringTheFadeOutShowsThePanelAgain) {
  StartLost();
  panel->OnClickRetry();
  ASSERT_TRUE(RunUntil([this] { return !check->IsChecking(); }, 1));
  SitesAnswer(200);
  // The checker has stopped by now, so the next request counted must be the panel's probe.
  int gets = Count(kFirstGet);
  ASSERT_TRUE(RunUntil([&] { return Count(kFirstGet) > gets; }, 2));  // the panel's probe asked
  // Changed once the probe's request has gone out: the probe still succeeds, while the checker it
  // restarts finds the sites failing.
  SitesAnswer(503);
  ASSERT_TRUE(RunUntil([this] { return !panel->IsActive(); }, 1));
  // The limit is shorter than the fade-out, so the panel must come back while the old fade is
  // still running.
  ASSERT_TRUE(RunUntil([this] { return panel->IsActive(); }, 0.45));
  // One loss from the setup and one now. The checker's failed round after the press adds none,
  // because the connection already counted as lost.
  EXPECT_EQ(Count("Internet lost (remote check)."), 2);
  RunFor(1);
  EXPECT_TRUE(PanelVisible());
  EXPECT_EQ(TimeScale(), 0.f);
  EXPECT_TRUE(retry->activeSelf());
  EXPECT_NEAR(dialog->GetComponent<engine::CanvasGroup>()->alpha(), 1.f, 1e-4);
  // Another panel resuming time must not let the old fade-out finish under the shown panel.
  engine::Time::SetTimeScale(1);
  RunFor(1);
  EXPECT_TRUE(PanelVisible());
  EXPECT_TRUE(panel->IsActive());
}

TEST_F(Connection, ADisabledCheckerNoLongerAnswersRetries) {
  StartOnline();
  checkerObject->SetActive(false);
  int gets = Count(kFirstGet);
  RunFor(6);
  EXPECT_EQ(Count(kFirstGet), gets);
  // The panel still takes the press, but the switched-off checker no longer listens, so its
  // restart line is missing from the log.
  panel->OnClickRetry();
  EXPECT_FALSE(Logged(kRetryLine));
}

}  // namespace
