// The season panel: locks from the saved progress, the marks of a press, the select button with
// its download, and the refusals (an index that is no button, a locked season).
#include <gtest/gtest.h>

#include "engine/device/Device.h"

#include "engine/ui/UiAnimation.h"
#include "game/Services/Common/PAD/PackDownloadManager.h"
#include "tests/game/menus/MenuWorld.h"

namespace menus_test {
namespace {

using game::SeasonSelectionPanel;

// The fixture adds a pack download manager to the menu world and leaves store downloads running,
// so a test ends each one itself with CompleteDownload or FailDownload. Tests open the panel
// through the menu manager, call the panel's click handlers directly, and read the result from the
// marks, the log, the record and the level panel.
class Seasons : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    // Store downloads that run until the test ends them.
    for (const char* pack : {"CustomOnDemand", "Season3OnDemand"})
      engine::Device::profile().assetPacks.packs[pack].downloadSeconds = 600;
    // The object is off while the component is added, so downloadMode is already set when the
    // object is switched on.
    engine::GameObject* go = Create("PackDownloadManager");
    go->SetActive(false);
    downloads = go->AddComponent<game::PackDownloadManager>();
    downloads->downloadMode = game::PackDownloadManager::DownloadMode::RawPAD;
    go->SetActive(true);
    BuildMenu();
    Step();
  }
  // Opens the season panel with the saved `unlockSeason`.
  void Open(int unlockSeason) {
    // The field is written before the switch because the panel takes its value during the switch
    // itself: tests read the locks right after this call, with no frame in between.
    record->_gameData.unlockSeason = unlockSeason;
    menu->SwitchToSeasonSelection(true);
  }
  // The index is zero-based and unchecked, so i must be 0 to 2; season 2 is button 1.
  const game::SeasonSelectionButtonProperties& Button(int i) const { return season->_seasonSelectionButton[static_cast<size_t>(i)]; }
  // The marks of button i as "LUSD" letters for shown marks (lock, unlock, selected, download).
  std::string Marks(int i) const {
    // The letters come in the fixed order L, U, S, D, so an expected string must keep that order.
    // Only each mark's own switch counts, whatever state its parents are in.
    const auto& b = Button(i);
    std::string m;
    if (b.LockImg->activeSelf()) m += 'L';
    if (b.UnlockImg->activeSelf()) m += 'U';
    if (b.SelectedImg->activeSelf()) m += 'S';
    if (b.DownlaodImg->activeSelf()) m += 'D';
    return m;
  }
  bool OnLevelPanel() const { return level->gameObject()->activeSelf(); }
  game::PackDownloadManager* downloads = nullptr;
};

// One row of the lock table: unlockSeason is the zero-based index of the last open season, and
// marks[i] is what Marks(i) must give for button i.
struct LockCase {
  int unlockSeason;
  std::string marks[3];
};

class SeasonLocks : public Seasons, public ::testing::WithParamInterface<LockCase> {};

// With unlockSeason 1, buttons 0 and 1 show "U" and button 2 shows "L". IsLock must agree with the
// picture, since a press is judged by the lock and not by the mark.
TEST_P(SeasonLocks, TheSavedUnlockSeasonLocksTheSeasonsAfterIt) {
  Open(GetParam().unlockSeason);
  EXPECT_TRUE(Logged("[SeasonSelectionPanel] Checking Season Unlock Status..."));
  EXPECT_EQ(season->_unlockSeason, GetParam().unlockSeason);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Marks(i), GetParam().marks[i]) << "season " << i + 1;
    EXPECT_EQ(Button(i).IsLock, GetParam().marks[i] == "L");
  }
}

// The suffix turns the zero-based value into a season number, so unlockSeason 0 becomes
// UpToSeason1.
INSTANTIATE_TEST_SUITE_P(Unlocked, SeasonLocks,
                         ::testing::Values(LockCase{0, {"U", "L", "L"}}, LockCase{1, {"U", "U", "L"}},
                                           LockCase{2, {"U", "U", "U"}}),
                         [](const auto& info) { return "UpToSeason" + std::to_string(info.param.unlockSeason + 1); });

// All three seasons are open here, so each press is accepted and the mark depends only on whether
// the season's pack is on the phone.
TEST_F(Seasons, APressMarksTheSeasonSelectedOrToDownloadAndGivesTheOthersTheirUnlockedMark) {
  Open(2);
  record->_gameData.IsSeason2Downloaded = false;
  season->OnClickSeaonButton(1);
  // The index is a static member, so it belongs to no single panel object and other code can read
  // it without one.
  EXPECT_EQ(SeasonSelectionPanel::CurrentSeasonIndex, 1);
  EXPECT_EQ(Marks(1), "D") << "season 2's pack is not on the phone";
  EXPECT_EQ(Marks(0), "U");
  EXPECT_TRUE(Sounding("UI_Click_1"));
  // The funnel name carries the zero-based index: pressing season 2 reports 1.
  EXPECT_TRUE(Funnel("Button_ChapterNumber1"));
  EXPECT_TRUE(Logged("[SeasonSelectionPanel] Clicked Season Button Index: 1"));
  EXPECT_TRUE(Logged("[SeasonSelectionPanel] Selected Season Index: 1"));

  season->OnClickSeaonButton(0);
  EXPECT_EQ(Marks(0), "S") << "season 1 is always on the phone";
  EXPECT_EQ(Marks(1), "U");
  // The flag changes after the panel was opened, so the "S" below proves that a press reads the
  // record at that moment and not a copy taken on opening.
  record->_gameData.IsSeason3Downloaded = true;
  season->OnClickSeaonButton(2);
  EXPECT_EQ(Marks(2), "S");
  EXPECT_EQ(Marks(0), "U");
}

TEST_F(Seasons, ALockedSeasonPlaysItsLockAnimationAndKeepsItsMarks) {
  // Only the lock of season 3 gets an animation, so the clip checked below can come from no other
  // button.
  auto* shake = Button(2).LockImg->AddComponent<engine::UiAnimation>();
  Open(0);
  season->OnClickSeaonButton(0);
  season->OnClickSeaonButton(2);
  EXPECT_EQ(shake->playing(), engine::UiAnimation::Clip::Intro);
  EXPECT_EQ(Marks(2), "L");
  EXPECT_EQ(Marks(1), "L") << "locked buttons keep their marks";
  // Season 1 was pressed first, yet it is back to "U": a press on a locked season still takes the
  // selected mark off the others.
  EXPECT_EQ(Marks(0), "U");
}

TEST_F(Seasons, TheSelectButtonRefusesALockedSeason) {
  Open(0);
  // The press on a locked season still becomes the current index, as the log below names season 2
  // (index 1 plus 1). The select button therefore has to check the lock itself.
  season->OnClickSeaonButton(1);
  season->OnClickSeasonSelectButton();
  EXPECT_TRUE(Logged("[SeasonSelectionPanel] Season 2 is locked: selection refused"));
  EXPECT_FALSE(downloads->isDownloading) << "no download of a locked season";
  EXPECT_FALSE(OnLevelPanel());
}

TEST_F(Seasons, AnIndexThatIsNoButtonIsRefusedAndNotKeptGameWide) {
  Open(2);
  season->OnClickSeaonButton(1);
  // Index 3 is one past the last button and -1 lies before the first, so both ends of the range
  // are tried. The earlier choice, 1, must survive both.
  season->OnClickSeaonButton(3);
  EXPECT_TRUE(Logged("[SeasonSelectionPanel] Invalid Season Index"));
  EXPECT_EQ(SeasonSelectionPanel::CurrentSeasonIndex, 1);
  season->OnClickSeaonButton(-1);
  EXPECT_EQ(SeasonSelectionPanel::CurrentSeasonIndex, 1);
  EXPECT_FALSE(Funnel("Button_ChapterNumber3"));
}

// Season 1 needs no download, so the switch of panels happens inside the press and is checked
// without running a frame.
TEST_F(Seasons, ASeasonOnThePhoneOpensTheLevelPanelAtOnce) {
  Open(0);
  season->OnClickSeaonButton(0);
  season->OnClickSeasonSelectButton();
  EXPECT_TRUE(OnLevelPanel());
  EXPECT_FALSE(season->gameObject()->activeSelf());
  EXPECT_TRUE(Logged("[SeasonSelectionPanel] Handling Season Selection for Index: 0"));
  EXPECT_TRUE(Logged("[SeasonSelectionPanel] Switching to Level Selection Scene."));
  EXPECT_TRUE(Funnel("Button_ChapterSelect"));
  EXPECT_FALSE(customizationButton->gameObject()->activeSelf()) << "no customization on the level panel";
}

TEST_F(Seasons, AMissingSeasonIsDownloadedAndItsSuccessOpensTheLevelPanelAndSavesTheFlag) {
  Open(2);
  record->_gameData.IsSeason2Downloaded = false;
  season->OnClickSeaonButton(1);
  season->OnClickSeasonSelectButton();
  // This is an assertion that stops the test, because the steps below make sense only with a
  // download in flight.
  ASSERT_TRUE(downloads->isDownloading);
  EXPECT_EQ(downloads->currentPackName, "CustomOnDemand");
  EXPECT_FALSE(OnLevelPanel()) << "not before the download ends";
  // The success callback runs inside this call: the flag, the save and the panel switch are all
  // checked without a frame in between.
  downloads->CompleteDownload();
  EXPECT_TRUE(OnLevelPanel());
  EXPECT_TRUE(record->_gameData.IsSeason2Downloaded);
  EXPECT_TRUE(Stored().IsSeason2Downloaded) << "saved at once";

  // Back on the season panel the flag is now set, so the same select button takes the direct way
  // to the levels.
  menu->SwitchToSeasonSelection(false);
  season->OnClickSeasonSelectButton();
  EXPECT_FALSE(downloads->isDownloading) << "a later press opens the panel at once";
  EXPECT_TRUE(OnLevelPanel());
}

TEST_F(Seasons, AFailedDownloadIsLoggedAndTheUserMayPressAgain) {
  Open(2);
  season->OnClickSeaonButton(2);
  season->OnClickSeasonSelectButton();
  ASSERT_TRUE(downloads->isDownloading);
  EXPECT_EQ(downloads->currentPackName, "Season3OnDemand");
  // The reason given here travels through the failure callback into the panel's log line; the
  // downloaded flag stays false, so the next press asks for the pack again.
  downloads->FailDownload("No progress for 15 s");
  EXPECT_TRUE(Logged("[SeasonSelectionPanel] Download failed: No progress for 15 s"));
  EXPECT_FALSE(OnLevelPanel());
  EXPECT_FALSE(record->_gameData.IsSeason3Downloaded);
  season->OnClickSeasonSelectButton();
  EXPECT_TRUE(downloads->isDownloading) << "a second try";
}

// The manager is called directly, without the panel. The first request adds 1 to a counter and the
// second adds 10, so the totals tell whose callback ran: 11 successes would mean both.
TEST_F(Seasons, ASecondDownloadWhileOneRunsIsIgnoredWithoutACallback) {
  int successes = 0, failures = 0;
  downloads->StartDownload("CustomOnDemand", [&] { ++successes; }, [&](const std::string&) { ++failures; }, {});
  downloads->StartDownload("Season3OnDemand", [&] { successes += 10; }, [&](const std::string&) { failures += 10; }, {});
  EXPECT_EQ(downloads->currentPackName, "CustomOnDemand");
  downloads->CompleteDownload();
  // The failure arrives after the download has completed and must reach neither callback, so
  // failures stays 0.
  downloads->FailDownload("late");
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace menus_test
