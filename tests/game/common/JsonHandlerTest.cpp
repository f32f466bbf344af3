/*
 * Runs the owner of the saved record through simulated app launches and compares the record in
 * memory with the JSON text kept in the preferences under "data". A launch adds the owner and
 * steps one frame, in which it loads, so hardware, stored text and overrides have to be in place
 * before that step. A relaunch lets the frame end write to the disk, destroys the owner, drops
 * what was not written and launches again. The parameterized suites build on the same fixture to
 * cover device tiers, currency merging and unreadable text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/device/Application.h"
#include "engine/device/Prefs.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderState.h"
#include "engine/scene/SceneManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "tests/game/common/RecordHelpers.h"
#include "tests/support/SimWorld.h"

using game::Currency;
using game::GameData;
using game::JsonHandler;
namespace common_test {

namespace {

class JsonHandlerTest : public testing_support::SimWorld {
 protected:
  // Starts the record owner of a fresh run and lets it load.
  JsonHandler* Launch(int healthMax = 100) {
    // The health counter is set before the step, because the load in that frame resets or merges
    // into the counters the owner already has.
    handler = AddHandler(Create("JsonHandler"), healthMax);
    Step();
    return handler;
  }
  // Ends the run as a kill would (only what reached the disk is kept) and launches again.
  JsonHandler* Relaunch(int healthMax = 100) {
    Step();  // the frame end writes to the disk
    // The old owner has to be gone first: while one is alive, a newly added owner removes itself
    // instead of loading.
    engine::Object::DestroyImmediate(handler->gameObject());
    prefs().SimulateKill();
    // Dropping the earlier lines makes later log checks speak for the new run only.
    engine::Log::ClearCapture();
    return Launch(healthMax);
  }
  void Store(const std::string& text) {
    prefs().SetString("data", text);
    // Without the flush the text would exist only in memory, and a simulated kill would lose it.
    prefs().Flush();
  }
  std::string Stored() const { return engine::Prefs::GetString("data"); }
  // Needs stored text that parses, since the result is unwrapped without a check.
  GameData StoredRecord() const { return engine::FromJson<GameData>(Stored()).value(); }

  JsonHandler* handler = nullptr;
};

TEST_F(JsonHandlerTest, FirstLaunchWritesTheExactRecordAndNextRunIsNoLongerFirst) {
  UseHardware(kMediumPhone);
  Launch();
  // The whole text is compared, so key order, number format and the "_count" name are part of what
  // is checked. Renaming or reordering a field makes this fail.
  const std::string first =
      R"({"totalUnlockLevel":0,"unlockSeason":0,"fps":1,"graphics":1,"postProcessing":1,)"
      R"("masterVolume":1.0,"soundVolume":1.0,"musicVolume":1.0,"subtitleVolume":1.0,)"
      R"("ishaptic":true,"isSubtitle":true,"isShadows":false,"IsFemaleFreeze":true,"IsFemaleSmash":true,)"
      R"("TutorialStateValue":0,"IsHintShow":true,"IsTutorialComplete":true,"CanShowVideo":true,)"
      R"("IsSeason1Downloaded":true,"IsSeason2Downloaded":false,"IsSeason3Downloaded":false,)"
      R"("IsFirstTimeRestartPanelShown":false,"Currencies":[{"Type":0,"MaxCount":100,"_count":100}],)"
      R"("IsFirstLaunch":true})";
  // Gives the record its frame end, so that it is on the disk before the kill.
  Step();
  prefs().SimulateKill();
  EXPECT_EQ(Stored(), first);
  EXPECT_TRUE(handler->_gameData.IsFirstLaunch);
  EXPECT_TRUE(Logged("[JsonHandler] No saved record; a new one is made"));

  Relaunch();
  EXPECT_FALSE(handler->_gameData.IsFirstLaunch);
  std::string later = first;
  // 20 is the length of the text being replaced, from the opening quote of the key to the end of
  // "true". The rest of the record has to stay identical on the second run.
  later.replace(later.find(R"("IsFirstLaunch":true)"), 20, R"("IsFirstLaunch":false)");
  EXPECT_EQ(Stored(), later);
}

// One phone and the first-launch record it should give. A ramOverride of 0 means the real memory
// counts. tierLine is a log line that must appear, and lowEnd tells whether the device profiler's
// check catches the phone before a tier is chosen from the hardware summary.
struct TierCase {
  const char* name;
  Hardware hardware;
  int ramOverride;
  int fps, graphics, postProcessing;
  bool shadows;
  const char* tierLine;
  bool lowEnd;
};
// Googletest finds this overload by argument-dependent lookup and prints the case name in its
// reports instead of the raw bytes of the struct.
void PrintTo(const TierCase& c, std::ostream* os) { *os << c.name; }

class DeviceTierTest : public JsonHandlerTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(DeviceTierTest, FirstLaunchSettingsFollowTheHardware) {
  const TierCase& c = GetParam();
  UseHardware(c.hardware);
  handler = AddHandler(Create("JsonHandler"));
  // Set between adding the owner and the first step, because the load in that step already uses
  // it.
  handler->testRamOverrideMB = c.ramOverride;
  Step();

  const GameData d = StoredRecord();
  EXPECT_EQ(d.fps, c.fps);
  EXPECT_EQ(d.graphics, c.graphics);
  EXPECT_EQ(d.postProcessing, c.postProcessing);
  EXPECT_EQ(d.isShadows, c.shadows);
  EXPECT_TRUE(Logged(c.tierLine)) << c.tierLine;
  // This line goes with graphics 0, so it is expected for the plain low tier as well as for a
  // low-end phone. Only the latter also gets the profiler's own line checked below.
  EXPECT_EQ(Logged("[Settings] Low device settings applied via DeviceProfiler"), c.graphics == 0);
  // The hardware summary is written only when the tier is chosen from it.
  EXPECT_EQ(LoggedPart("MODEL:"), !c.lowEnd);
  EXPECT_EQ(Logged("[DeviceProfiler] Low-end device detected. Performance settings applied."), c.lowEnd);
  // Level 3 is what the load switches to. On a low-end phone the profiler's level 0 has to be the
  // one left standing, together with 30 frames per second and no shadows.
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.lowEnd ? 0 : 3);
  EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), c.lowEnd ? 30 : -1);
  EXPECT_EQ(engine::QualitySettings::shadows(),
            c.lowEnd ? engine::ShadowQuality::Disable : engine::ShadowQuality::All);
}

// These phones sit on both sides of each limit: 8000 against 7999 for the high tier, 6000 against
// 5999 for the medium one, and 4000 as the largest size still low-end. kOtherGpu has plenty of
// memory but a GPU that earns no better tier, and kSmallHigh reaches the high tier only through an
// override.
const Hardware kHigh8000{"Pixel 9", 8000, "Adreno (TM) 740", "Snapdragon 8"};
const Hardware kAlmostHigh{"Pixel 9", 7999, "Adreno (TM) 740", "Snapdragon 8"};
const Hardware kMedium6000{"Galaxy S21", 6000, "Mali-G78", "Exynos 2100"};
const Hardware kBelowMedium{"Galaxy S21", 5999, "Mali-G78", "Exynos 2100"};
const Hardware kOtherGpu{"Phone X", 12288, "PowerVR BXM-8-256", "Snapdragon 8"};
const Hardware kMemory4000{"Phone X", 4000, "Adreno (TM) 740", "Snapdragon 8"};
const Hardware kSmallHigh{"Phone X", 3000, "Adreno (TM) 740", "Snapdragon 8"};

// The stored fps is 1 in each row; graphics, post-processing and shadows carry the tier. With an
// override of 3000 the 8192 MB phone becomes low-end, and with 8192 the 3000 MB phone becomes
// high, so the override replaces the real memory in both checks.
INSTANTIATE_TEST_SUITE_P(
    Tiers, DeviceTierTest,
    ::testing::Values(
        TierCase{"High", kHighPhone, 0, 1, 2, 2, true, "High quality settings applied", false},
        TierCase{"HighAt8000", kHigh8000, 0, 1, 2, 2, true, "High quality settings applied", false},
        TierCase{"MediumBelow8000", kAlmostHigh, 0, 1, 1, 1, false, "Medium quality settings applied", false},
        TierCase{"MediumAt6000", kMedium6000, 0, 1, 1, 1, false, "Medium quality settings applied", false},
        TierCase{"LowBelow6000", kBelowMedium, 0, 1, 0, 0, false, "Low quality settings applied", false},
        TierCase{"LowForAnotherGpu", kOtherGpu, 0, 1, 0, 0, false, "Low quality settings applied", false},
        TierCase{"LowEndByMemory", kMemory4000, 0, 1, 0, 0, false,
                 "[Settings] Low device settings applied via DeviceProfiler", true},
        TierCase{"LowEndByOverride", kHighPhone, 3000, 1, 0, 0, false, "[DeviceProfiler] RAM override active: 3000MB",
                 true},
        TierCase{"OverrideStandsInForMemory", kSmallHigh, 8192, 1, 2, 2, true, "High quality settings applied",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonHandlerTest, HardwareSummaryLine) {
  UseHardware(kHighPhone);
  Launch();
  EXPECT_TRUE(Logged("MODEL:Pixel 9\nRAM:8192\nGPU:Adreno (TM) 740\n PROCESSOR TYPE:Qualcomm Snapdragon 8 Gen 2\n"));
}

TEST_F(JsonHandlerTest, StoredValuesSurviveARestartOnWeakerHardware) {
  UseHardware(kHighPhone);
  Launch();
  // A reference into the live owner, so the assignments below change the record that gets saved.
  // Their values differ from what a new record on this phone holds, so a field lost in the round
  // trip shows up.
  GameData& d = handler->_gameData;
  d.totalUnlockLevel = 17;
  d.unlockSeason = 2;
  d.fps = 2;
  d.graphics = 0;
  d.postProcessing = 1;
  d.masterVolume = 0.25f;
  d.soundVolume = 0.5f;
  d.musicVolume = 0.f;
  d.subtitleVolume = 0.75f;
  d.ishaptic = false;
  d.isSubtitle = false;
  d.isShadows = false;
  d.IsFemaleFreeze = false;
  d.IsFemaleSmash = false;
  d.TutorialStateValue = 11;
  d.IsHintShow = false;
  d.IsTutorialComplete = false;
  d.CanShowVideo = false;
  d.IsSeason1Downloaded = false;
  d.IsSeason2Downloaded = true;
  d.IsSeason3Downloaded = true;
  d.IsFirstTimeRestartPanelShown = true;
  d.GetInventory(Currency::currencyType::Health)->SetCount(42);
  handler->SaveSettingsData();
  const std::string saved = engine::ToJson(d);

  UseHardware(kLowEndPhone);
  Relaunch();
  // The load clears the flag, while the saved text was taken with it set. Putting it back lets the
  // two texts be compared whole.
  handler->_gameData.IsFirstLaunch = true;  // the one field a load changes
  EXPECT_EQ(engine::ToJson(handler->_gameData), saved);
  // A first launch on this low-end phone would leave level 0, so 3 shows that a stored record
  // keeps the device tier from being applied.
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  EXPECT_TRUE(engine::QualitySettings::expensiveChangesApplied());
}

TEST_F(JsonHandlerTest, KeysMissingFromTheTextTakeNewRecordValuesAndUnknownKeysAreIgnored) {
  UseHardware(kHighPhone);  // a tier that would choose other settings
  Store(R"({"totalUnlockLevel":5,"IsTutorialComplete":false,"someLaterField":[1,2]})");
  Launch();
  const GameData& d = handler->_gameData;
  EXPECT_EQ(d.totalUnlockLevel, 5);
  EXPECT_FALSE(d.IsTutorialComplete);
  // 30, 1, 0 and no shadows are the starting values of a bare record. The tier of this phone would
  // have given 1, 2, 2 and shadows.
  EXPECT_EQ(d.fps, 30);
  EXPECT_EQ(d.graphics, 1);
  EXPECT_EQ(d.postProcessing, 0);
  EXPECT_FALSE(d.isShadows);
  EXPECT_TRUE(d.IsSeason1Downloaded);
  // The load writes the record back from its known fields, which drops the unknown key from the
  // stored text.
  EXPECT_EQ(Stored().find("someLaterField"), std::string::npos);
  EXPECT_EQ(Errors(), 0);
}

// storedCurrencies is the JSON list placed in the saved text, and liveMax is the maximum of the
// health counter the owner has before it loads.
struct CurrencyCase {
  const char* name;
  const char* storedCurrencies;
  int liveMax;
  int expectMax, expectCount;
};
void PrintTo(const CurrencyCase& c, std::ostream* os) { *os << c.name; }

class CurrencyMergeTest : public JsonHandlerTest, public ::testing::WithParamInterface<CurrencyCase> {};

TEST_P(CurrencyMergeTest, StoredCountersAreClampedAndOnlyKnownTypesKept) {
  const CurrencyCase& c = GetParam();
  Store(std::string(R"({"totalUnlockLevel":3,"Currencies":)") + c.storedCurrencies + "}");
  Launch(c.liveMax);
  // Stops the test here if the list has another size, as the next line indexes it.
  ASSERT_EQ(handler->_gameData.Currencies.size(), 1u);
  const Currency& health = handler->_gameData.Currencies[0];
  EXPECT_EQ(health.MaxCount, c.expectMax);
  EXPECT_EQ(health.Count(), c.expectCount);
  // The stored copy is checked too, so the clamped count must have been written back and not just
  // held in memory.
  const GameData stored = StoredRecord();
  ASSERT_EQ(stored.Currencies.size(), 1u);
  EXPECT_EQ(stored.Currencies[0].Count(), c.expectCount);
}

// A stored maximum replaces the live one: 40 wins over 300, and the count of 30 fits. Counts are
// clamped to the maximum in force, so 250 becomes 100 and -5 becomes 0. With nothing stored for
// health the reset gives the smaller of 100 and the live maximum: 100 of 300, or 60 of 60.
INSTANTIATE_TEST_SUITE_P(
    Currencies, CurrencyMergeTest,
    ::testing::Values(
        CurrencyCase{"AboveMaxIsMax", R"([{"Type":0,"MaxCount":100,"_count":250}])", 100, 100, 100},
        CurrencyCase{"NegativeIsZero", R"([{"Type":0,"MaxCount":100,"_count":-5}])", 100, 100, 0},
        CurrencyCase{"StoredMaxWins", R"([{"Type":0,"MaxCount":40,"_count":30}])", 300, 40, 30},
        // Not stored: the live counter keeps its reset, at most 100.
        CurrencyCase{"UnknownTypeDropped", R"([{"Type":1,"MaxCount":9,"_count":9}])", 300, 300, 100},
        CurrencyCase{"NoList", "[]", 60, 60, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonHandlerTest, CurrencyCountStaysWithinItsRange) {
  const std::pair<int, int> cases[] = {{250, 100}, {101, 100}, {100, 100}, {50, 50}, {0, 0}, {-5, 0}};
  for (auto [set, expect] : cases) {
    // A new counter per case, so that no result depends on the count set before it.
    Currency c = Health(100);
    c.SetCount(set);
    EXPECT_EQ(c.Count(), expect) << set;
  }
}

TEST_F(JsonHandlerTest, ARecordWithoutHealthLoadsAndGivesNoInventory) {
  Launch(kNoHealth);
  EXPECT_EQ(handler->_gameData.GetInventory(Currency::currencyType::Health), nullptr);
  // The second run loads a stored record with an empty currency list, which must not be logged as
  // an error.
  Relaunch(kNoHealth);
  EXPECT_EQ(Errors(), 0);
  EXPECT_TRUE(StoredRecord().Currencies.empty());
}

// treatedAsMissing separates text that is empty or only whitespace, which is replaced by a new
// record, from text that cannot be read as one, which is kept.
struct BadTextCase {
  const char* name;
  const char* text;
  bool treatedAsMissing;
};
void PrintTo(const BadTextCase& c, std::ostream* os) { *os << c.name; }

class UnreadableRecordTest : public JsonHandlerTest, public ::testing::WithParamInterface<BadTextCase> {};

TEST_P(UnreadableRecordTest, GivesDefaultsIsLoggedAndNeverCrashes) {
  const BadTextCase& c = GetParam();
  UseHardware(kHighPhone);
  Store(c.text);
  Launch();
  // Runs on past the load, so that an exception or a late write in the following frames would show
  // as well.
  RunFor(0.5);
  EXPECT_FALSE(LoggedPart("Exception in"));
  const GameData& d = handler->_gameData;
  EXPECT_EQ(d.totalUnlockLevel, 0);
  EXPECT_TRUE(d.IsFirstLaunch);
  if (c.treatedAsMissing) {
    EXPECT_TRUE(Logged("[JsonHandler] No saved record; a new one is made"));
    EXPECT_EQ(StoredRecord().graphics, 2);  // a new record for this phone
    EXPECT_EQ(Errors(), 0);
  } else {
    EXPECT_TRUE(LoggedPart("[JsonHandler] The saved record could not be read; it is kept and not used this run"));
    EXPECT_EQ(Errors(), 1);
    // The starting values, untouched by the device tier, and the text left as it was.
    EXPECT_EQ(d.fps, 30);
    EXPECT_EQ(d.graphics, 1);
    // A reset would have filled the counter to 100; 0 is the count the helper gave it, so no reset
    // reached this record.
    EXPECT_EQ(d.Currencies[0].Count(), 0);
    // After the kill only the disk copy is left, which proves that the unreadable text was not
    // overwritten there.
    prefs().SimulateKill();
    EXPECT_EQ(Stored(), c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, UnreadableRecordTest,
                         ::testing::Values(BadTextCase{"Empty", "", true}, BadTextCase{"Blank", " \n ", true},
                                           BadTextCase{"Cut", R"({"totalUnlockLevel":4,"fps")", false},
                                           BadTextCase{"NotAnObject", "[4, 1]", false},
                                           BadTextCase{"NotJson", "level=4", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonHandlerTest, AValueOfTheWrongShapeKeepsTheNewRecordValueAndTheRestLoads) {
  // The first value is a string where an integer belongs. That field alone falls back to 0, and
  // the fields after it still load.
  Store(R"({"totalUnlockLevel":"nine","unlockSeason":1,"fps":2})");
  Launch();
  EXPECT_EQ(handler->_gameData.totalUnlockLevel, 0);
  EXPECT_EQ(handler->_gameData.unlockSeason, 1);
  EXPECT_EQ(handler->_gameData.fps, 2);
  EXPECT_TRUE(Logged("data: totalUnlockLevel: expected an integer"));
}

// A load that stops after resetting must leave the stored progress as it was: the defaults are
// never written before the stored values are merged in.
TEST_F(JsonHandlerTest, ALoadThatStopsHalfWayLeavesTheStoredRecord) {
  const std::string progress = R"({"totalUnlockLevel":9,"unlockSeason":1,"IsTutorialComplete":false})";
  Store(progress);
  // With three quality levels the load's switch to level 3 warns; the sink stops the load there.
  engine::RenderState::Get().qualityNames = {"Low", "Medium", "High"};
  // The exception leaves through the logging call in the middle of the load. Three names make 0 to
  // 2 the valid levels, so the switch to level 3 is sure to warn.
  const int sink = engine::Log::AddSink([](const engine::LogLine& line) {
    if (line.text.starts_with("Quality level 3 is out of range")) throw std::runtime_error("killed");
  });
  Launch();
  engine::Log::RemoveSink(sink);
  // Proves the load really was cut short; otherwise the comparison at the end would say nothing
  // about it.
  ASSERT_TRUE(LoggedPart("killed"));
  // A frame end follows before the kill, so defaults stored by mistake would reach the disk and be
  // found.
  Step();
  prefs().SimulateKill();
  EXPECT_EQ(Stored(), progress);
}

TEST_F(JsonHandlerTest, ResetKeepsProgressAndRestoresSettings) {
  UseHardware(kMediumPhone);
  Launch(300);
  GameData& d = handler->_gameData;
  d.totalUnlockLevel = 6;
  d.masterVolume = 0.1f;
  d.ishaptic = false;
  d.graphics = 2;
  d.IsFirstLaunch = false;
  d.GetInventory(Currency::currencyType::Health)->SetCount(7);
  // Read back below without another step, so the reset has to store the record itself. Level 6
  // stays, graphics returns to this phone's tier value 1, and health goes from 7 to 100 although
  // its maximum is 300.
  handler->ResetJsonData();
  const GameData stored = StoredRecord();
  EXPECT_EQ(stored.totalUnlockLevel, 6);
  EXPECT_EQ(stored.masterVolume, 1.f);
  EXPECT_TRUE(stored.ishaptic);
  EXPECT_EQ(stored.graphics, 1);
  EXPECT_TRUE(stored.IsFirstLaunch);
  EXPECT_EQ(stored.Currencies[0].Count(), 100);
}

TEST_F(JsonHandlerTest, LevelOperations) {
  Launch();
  handler->SetLevel(7);
  EXPECT_EQ(handler->GetLevelData(), 7);
  // Setting the level also stores it within the same call, with no separate save.
  EXPECT_EQ(StoredRecord().totalUnlockLevel, 7);
  handler->GetLevel();
  EXPECT_TRUE(Logged("Total Unlock Level: 7"));
}

TEST_F(JsonHandlerTest, DebugBuildComesFromTheBuildSettings) {
  Launch();
  // With no build settings attached the answer is false; once attached, their flag is read at each
  // call.
  EXPECT_FALSE(handler->IsDebugBuild());
  game::BuildConfig config;
  handler->config = &config;
  config.DebugBuild = false;
  EXPECT_FALSE(handler->IsDebugBuild());
  config.DebugBuild = true;
  EXPECT_TRUE(handler->IsDebugBuild());
}

TEST_F(JsonHandlerTest, ALaterOwnerRemovesItselfWithoutTouchingTheRecord) {
  Launch();
  // Left unsaved on purpose: if the second owner caused a save of either record or a reload, the
  // stored text or the surviving owner would give it away.
  handler->_gameData.totalUnlockLevel = 4;  // changed in memory, not saved
  const std::string before = Stored();
  auto* second = AddHandler(Create("JsonHandler (2)"));
  // The reference turns empty once its object is destroyed, where the raw pointer would dangle.
  engine::Ref<JsonHandler> secondRef(second);
  Step();
  EXPECT_EQ(JsonHandler::instance.Get(), handler);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::kNeverSleep);
}

TEST_F(JsonHandlerTest, SceneSetValuesAreUsedAndTheOwnerOutlivesSceneLoads) {
  UseHardware(kHighPhone);
  // The scene supplies the override and the health counter, and both must be in place when the
  // load runs. 2048 MB is under the limit, so graphics becomes 0, and the reset fills health to
  // its maximum of 80 rather than 100.
  engine::SceneManager::LoadSceneFromText("Logo", R"({"objects":[{"id":"1","name":"JsonHandler","components":[
      {"type":"JsonHandler","id":"2","fields":{"testRamOverrideMB":2048,
       "_gameData":{"Currencies":[{"Type":0,"MaxCount":80,"_count":0}]}}}]}]})");
  Step();
  ASSERT_TRUE(JsonHandler::instance);
  EXPECT_EQ(StoredRecord().graphics, 0);  // the memory override makes this phone low-end
  EXPECT_EQ(StoredRecord().Currencies[0].Count(), 80);
  // The new scene holds no objects, so an owner that belonged to the old scene alone would be gone
  // after this.
  engine::SceneManager::LoadSceneFromText("InitializationScreen", R"({"objects":[]})");
  Step();
  EXPECT_TRUE(JsonHandler::instance);
}

}  // namespace

}  // namespace common_test
