/*
 * Plays the trailer panel on a simulated video player and follows it to the language panel,
 * whether by skip, by the clip's end or by an error. On these three ways the record is marked as
 * watched, so the trailer does not come back. The panel is switched on last in the build, because
 * that starts the preparation of the clip.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/VideoPlayer.h"
#include "engine/device/Prefs.h"
#include "engine/device/Analytics.h"
#include "game/Services/Startup/VideoPanel.h"
#include "tests/game/startup/StartupWorld.h"

namespace {

using game::VideoPanel;

class Video : public startup_test::StartupWorld {
 protected:
  void Build(const std::string& clip = "Trailer") {
    MakeRecord();
    engine::GameObject* go = Create("VideoPanel");
    go->SetActive(false);
    player = go->AddComponent<engine::VideoPlayer>();
    player->SetClip(clip);
    panel = go->AddComponent<VideoPanel>();
    panel->videoPlayer = player;
    panel->SkipButton = Create("SkipButton", go->transform());
    panel->SkipButton->SetActive(false);
    // Created outside the panel's own object, so it can be shown while the panel is switched off.
    language = Create("LanguageSelectionPanel");
    language->SetActive(false);
    panel->LanguageSelectionPanel = language;
    go->SetActive(true);
  }
  // The record keeps whether the video may still be shown, so watched is its opposite.
  bool Watched() const { return !record->_gameData.CanShowVideo; }
  int Trailers() const {
    int n = 0;
    for (auto& e : engine::Analytics::events())
      if (e.name == "ui_interaction" && e.Find("interaction_name") &&
          std::get<std::string>(e.Find("interaction_name")->value) == "Screen_VideoTrailer")
        ++n;
    return n;
  }

  engine::VideoPlayer* player = nullptr;
  VideoPanel* panel = nullptr;
  engine::GameObject* language = nullptr;
};

TEST_F(Video, SkippingAtNineSecondsHandsOverHalfASecondLater) {
  Build();
  RunFor(2.5);
  EXPECT_TRUE(Logged("Video prepared successfully."));
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(Trailers(), 1);
  EXPECT_FALSE(panel->SkipButton->activeSelf());
  EXPECT_FALSE(Watched());
  // The time is now 9 s: the skip button is up, and the video counts as watched before it is
  // pressed.
  RunFor(6.5);
  ASSERT_TRUE(panel->SkipButton->activeSelf());
  EXPECT_TRUE(Watched());
  EXPECT_NE(engine::Prefs::GetString("data").find("\"CanShowVideo\":false"), std::string::npos);
  panel->OnSkipButtonPress();
  EXPECT_FALSE(player->isPlaying());
  // The hand-over is due 0.5 s after the press, so it is still open at 0.4 s and done at 0.6 s.
  RunFor(0.4);
  EXPECT_FALSE(language->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(language->activeSelf());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(Video, AVideoThatEndsBeforeTheSkipDelayStillCountsAsWatched) {
  Build();
  // It is also longer than the 25 s limit below, so the hand-over can come only from the end of
  // the clip.
  panel->skipButtonDelay = 30;  // longer than the clip
  ASSERT_TRUE(RunUntil([&] { return language->activeSelf(); }, 25));
  EXPECT_TRUE(Watched());
}

TEST_F(Video, AnErrorGoesStraightToTheLanguagePanelAndIsNotShownAgain) {
  Build("NoSuchClip");
  RunFor(0.1);
  EXPECT_TRUE(LoggedPart("VideoPlayer error: "));
  EXPECT_TRUE(language->activeSelf());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(Watched()) << "a failing video would otherwise come back on every launch";
}

TEST_F(Video, WithoutAPlayerItOnlyLogs) {
  MakeRecord();
  engine::GameObject* go = Create("VideoPanel");
  // The object is active already, so the panel starts without a player or any other reference.
  go->AddComponent<VideoPanel>();
  Step(2);
  EXPECT_TRUE(Logged("VideoPlayer not assigned."));
  EXPECT_TRUE(go->activeSelf());
}

}  // namespace
