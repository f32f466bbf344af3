/*
 * Checks two panels that ask the player to update. ForceUpdate compares the installed version
 * code, read from the simulated device, with the hard and soft codes of the remote configuration;
 * the outcome is read from its update type, its panel, its buttons and the time scale, which is 0
 * while an update is asked for. The content-update prompt shows a panel and runs one of two
 * callbacks. Both fixtures add the component to an inactive object and set its fields before
 * switching it on, and the installed code must be set before the check runs.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/Network.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/ui/Button.h"
#include "game/Services/ForcedUpdate/CheckForUpdate.h"
#include "game/Services/ForcedUpdate/ForceUpdate.h"
#include "tests/game/servicechecks/ChecksWorld.h"

namespace {

using engine::Device;
using game::ForceUpdate;
using game::ForceUpdateType;
using game::RemoteConfigData;

// The update codes as the remote configuration parses them out of the ad-settings text.
std::optional<RemoteConfigData> Codes(const std::string& updateConfig) {
  // The text goes in unquoted, so it must be a JSON object itself. "{}" yields an update record
  // without codes, which is not the same as having no record.
  return engine::FromJson<RemoteConfigData>(R"({"monetization":{},"playstore_update_config":)" + updateConfig + "}");
}

class Update : public servicechecks_test::ChecksWorld {
 protected:
  Update() {
    auto* go = Create("ForceUpdate");
    // Kept off until the panel and both buttons are set, so the check finds them in place when it
    // is switched on and can attach its listeners.
    go->SetActive(false);
    check = go->AddComponent<ForceUpdate>();
    panel = Create("UpdatePanel");
    panel->SetActive(false);
    play = Create("PlayBtn", panel->transform())->AddComponent<engine::Button>();
    store = Create("UpdateBtn", panel->transform())->AddComponent<engine::Button>();
    check->UpdatePanel = panel;
    check->PlayBtn = play;
    check->updateBtn = store;
    go->SetActive(true);
  }
  static void Installed(long long code) { Device::profile().bridge.versionCode = code; }

  ForceUpdate* check;
  engine::GameObject* panel;
  engine::Button *play, *store;
};

// One row of the table. A null `versionError` means the version code can be read; otherwise the
// bridge reports that error and `installed` has no say.
struct CodesCase {
  const char* name;
  std::string updateConfig;
  long long installed;
  const char* versionError;
  ForceUpdateType type;
};

class UpdateCodes : public Update, public testing::WithParamInterface<CodesCase> {};

TEST_P(UpdateCodes, DecideThePanel) {
  const CodesCase& c = GetParam();
  Installed(c.installed);
  if (c.versionError) Device::profile().bridge.versionCodeError = c.versionError;
  check->CheckForUpdate(Codes(c.updateConfig));
  EXPECT_EQ(check->updateType, c.type);
  bool shown = c.type != ForceUpdateType::none;
  EXPECT_EQ(panel->activeSelf(), shown);
  EXPECT_EQ(TimeScale(), shown ? 0.f : 1.f);
  // The button's own switch is read, not its visibility: with no update it is still on, though the
  // panel above it is off. Only a hard update takes away the way past the panel.
  EXPECT_EQ(play->gameObject()->activeSelf(), c.type != ForceUpdateType::hard);
}

// Both comparisons are strict. Against 40 and 45, an installed 42 is not below 40 but is below 45,
// so soft; 45 is below neither, so none; 39 is below 40, so hard. Absent codes count as 0, and 100
// is not below that. An unreadable code must be stopped before comparing, since -1 is below 40 and
// even below 0. The last argument names the cases; GoogleTest needs those names unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateCodes,
    testing::Values(
        CodesCase{"SoftBetweenTheCodes", R"({"hard_update_bundle_code":40,"soft_update_bundle_code":45})", 42,
                  nullptr, ForceUpdateType::soft},
        CodesCase{"HardBelowTheHardCode", R"({"hard_update_bundle_code":40})", 39, nullptr, ForceUpdateType::hard},
        CodesCase{"EqualCodesNeverTrigger", R"({"hard_update_bundle_code":40,"soft_update_bundle_code":45})", 45,
                  nullptr, ForceUpdateType::none},
        CodesCase{"AbsentCodesReadAsZero", "{}", 100, nullptr, ForceUpdateType::none},
        // Compared as single-precision floats: both sides round to 16777216.
        CodesCase{"CodesAboveTwoToThe24RoundAlike", R"({"hard_update_bundle_code":16777217})", 16777217, nullptr,
                  ForceUpdateType::none},
        // An unreadable version code (-1) says nothing about the app's age.
        CodesCase{"UnreadableVersionCodeShowsNothing", R"({"hard_update_bundle_code":40})", 100,
                  "package not found", ForceUpdateType::none},
        CodesCase{"UnreadableVersionCodeWithAbsentCodes", "{}", 100, "package not found", ForceUpdateType::none}),
    [](const testing::TestParamInfo<CodesCase>& i) { return std::string(i.param.name); });

TEST_F(Update, LogsTheThreeCodesAndTheVersionCode) {
  Installed(42);
  check->CheckForUpdate(Codes(R"({"hard_update_bundle_code":40,"soft_update_bundle_code":45})"));
  // The code is handled as a float but must be logged as a whole number, without decimals.
  EXPECT_TRUE(Logged("APK Version Code (float): 42"));
  EXPECT_TRUE(Logged("Current Version: 42"));
  EXPECT_TRUE(Logged("Hard Update Code: 40"));
  EXPECT_TRUE(Logged("Soft Update Code: 45"));
  EXPECT_TRUE(Logged("Soft Update: You can continue without updating, but we recommend it."));
}

TEST_F(Update, AnUnreadableVersionCodeIsLogged) {
  Device::profile().bridge.versionCodeError = "package not found";
  check->CheckForUpdate(Codes(R"({"hard_update_bundle_code":40})"));
  EXPECT_TRUE(Logged("Error getting Android version code: package not found"));
  EXPECT_TRUE(Logged("Current Version: -1"));
  EXPECT_TRUE(LoggedPart("Version code unreadable"));
  // The colon matters: the line "Hard Update Code: 40" does not contain "Hard Update:", so this
  // looks for the hard-update message alone. With -1 below 40, a plain comparison would have
  // logged it.
  EXPECT_FALSE(LoggedPart("Hard Update:"));
}

TEST_F(Update, NoUpdateRecordMeansNoCheck) {
  // Two ways of having no update record: no configuration at all, and one parsed from JSON that
  // lacks the update entry.
  for (const auto& config : {std::optional<RemoteConfigData>{}, engine::FromJson<RemoteConfigData>(R"({"x":1})")}) {
    check->CheckForUpdate(config);
    EXPECT_FALSE(LoggedPart("Version code"));  // the bridge was not asked
    EXPECT_FALSE(panel->activeSelf());
  }
}

TEST_F(Update, PlayClosesASoftUpdateAndResumesTime) {
  Installed(42);
  check->CheckForUpdate(Codes(R"({"hard_update_bundle_code":40,"soft_update_bundle_code":45})"));
  // Asserted so that the closed panel below is the work of the button.
  ASSERT_TRUE(panel->activeSelf());
  play->onClick.Invoke();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(TimeScale(), 1.f);
}

// With 39 installed against a hard code of 40, going to the store settles nothing yet, so the
// panel stays up and time stays stopped until the player really has a newer build.
TEST_F(Update, TheStoreButtonOpensTheStorePageAndLeavesAHardUpdateUp) {
  Installed(39);
  check->CheckForUpdate(Codes(R"({"hard_update_bundle_code":40})"));
  EXPECT_TRUE(Logged("Hard Update: Please update the game to continue."));
  store->onClick.Invoke();
  ASSERT_EQ(engine::Network::openedUrls().size(), 1u);
  EXPECT_EQ(engine::Network::openedUrls()[0].url, servicechecks_test::kStorePage);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(TimeScale(), 0.f);
}

TEST_F(Update, AMissingPanelStillPausesTheGame) {
  // Removed after the check was switched on. The type and the pause must not depend on there being
  // a panel to show.
  check->UpdatePanel = nullptr;
  Installed(39);
  check->CheckForUpdate(Codes(R"({"hard_update_bundle_code":40})"));
  EXPECT_EQ(check->updateType, ForceUpdateType::hard);
  EXPECT_EQ(TimeScale(), 0.f);
}

TEST_F(Update, ADisabledCheckLetsGoOfItsButtons) {
  check->gameObject()->SetActive(false);
  // Time is stopped by hand so that a listener left on the play button would give itself away by
  // setting it back to 1.
  engine::Time::SetTimeScale(0);
  play->onClick.Invoke();
  store->onClick.Invoke();
  EXPECT_EQ(TimeScale(), 0.f);
  EXPECT_TRUE(engine::Network::openedUrls().empty());
}

TEST_F(Update, IsUpdateRequiredPrefersHard) {
  // The arguments are the installed, hard and soft codes. 39 is below both 40 and 45, and hard
  // wins. Each call sets the type afresh, so the last one goes back to none instead of keeping
  // soft.
  EXPECT_TRUE(check->IsUpdateRequired(39, 40, 45));
  EXPECT_EQ(check->updateType, ForceUpdateType::hard);
  EXPECT_TRUE(check->IsUpdateRequired(42, 40, 45));
  EXPECT_EQ(check->updateType, ForceUpdateType::soft);
  EXPECT_FALSE(check->IsUpdateRequired(45, 40, 45));
  EXPECT_EQ(check->updateType, ForceUpdateType::none);
}

// The content-update prompt.
class Prompt : public servicechecks_test::ChecksWorld {
 protected:
  // The panel is not switched off here, so finding it closed later shows that the prompt closed it
  // on waking. The `stray` listener is added before the object is switched on, to show that waking
  // clears what was attached earlier.
  Prompt() {
    auto* go = Create("CheckForUpdate");
    go->SetActive(false);
    prompt = go->AddComponent<game::CheckForUpdate>();
    panel = Create("Panel");
    skip = Create("Skip", panel->transform())->AddComponent<engine::Button>();
    accept = Create("Accept", panel->transform())->AddComponent<engine::Button>();
    skip->onClick.AddListener([this] { ++stray; });
    prompt->updatePanel = panel;
    prompt->PlayBtn = skip;
    prompt->updateBtn = accept;
    go->SetActive(true);
  }
  game::CheckForUpdate* prompt;
  engine::GameObject* panel;
  engine::Button *skip, *accept;
  int stray = 0, accepted = 0, skipped = 0;
};

TEST_F(Prompt, StartsClosedAndEachButtonClosesAndRunsItsCallback) {
  EXPECT_FALSE(panel->activeSelf());
  prompt->Show([this] { ++accepted; }, [this] { ++skipped; });
  EXPECT_TRUE(panel->activeSelf());
  accept->onClick.Invoke();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(accepted, 1);
  EXPECT_TRUE(Logged("✅ User accepted catalog update."));
  // The second Show must replace the first one's handlers; if they piled up, the single skip press
  // could count twice.
  prompt->Show([this] { ++accepted; }, [this] { ++skipped; });
  skip->onClick.Invoke();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(stray, 0);  // listeners added before it woke were removed
  EXPECT_TRUE(Logged("⏩ User skipped catalog update."));
}

TEST_F(Prompt, WorksWithoutCallbacks) {
  // Both callbacks are empty, so a press has nothing to run but must still close the panel without
  // logging an error.
  prompt->Show({}, {});
  accept->onClick.Invoke();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
