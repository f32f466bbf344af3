// Whole runs from the command line's point of view: exit codes, the summary, and that bad input
// leaves the data folder untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/UiInputDriver.h"
#include "engine/device/InputError.h"
#include "engine/device/PlaySession.h"
#include "engine/device/Prefs.h"
#include "tests/support/SimWorld.h"

namespace fs = std::filesystem;
using engine::PlaySession;

namespace {

// Gives each test a folder of its own and complete options, of which a test changes just what it
// is about. Run can be called several times in one test, on the same options and folder.
class Session : public ::testing::Test {
 protected:
  // The folder is named after the test, so tests that run side by side do not share one.
  Session() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterized test has a slash in its name, such as
    // "EndsWithCodeTwoNamingTheFaultAndWritesNothing/MissingScript". Left in, it would make a
    // folder inside a folder.
    for (char& c : name)
      if (c == '/') c = '_';
    root = fs::temp_directory_path() / ("twofold-session-" + name);
    // Clears what a run that was cut off may have left behind, as its destructor had no chance to.
    fs::remove_all(root);
    fs::create_directories(root);
    // Named but not created. Tests of bad input check that it still does not exist after the run,
    // so creating it here would break them.
    data = root / "data";
    options.dataDir = data.string();
    options.console = false;
    // The key and the field inside its JSON that the summary's "Saved level" line is read from.
    options.savedLevelKey = "data";
    options.savedLevelField = "totalUnlockLevel";
    options.registerTypes = [] { testing_support::RegisterAllTypes(); };
  }
  ~Session() override { fs::remove_all(root); }

  // Puts the file in the test's folder and returns its full path. The temporary stream is closed
  // at the end of its statement, so the text is on disk before the path is used. Writing the same
  // name again replaces the old text.
  std::string Write(const std::string& name, const std::string& text) {
    fs::path p = root / name;
    std::ofstream(p) << text;
    return p.string();
  }
  int Run() {
    // Both streams are emptied first, so the checks after a second Run do not find text of the
    // first.
    out.str("");
    err.str("");
    return PlaySession::Run(options, input, out, err);
  }

  fs::path root, data;
  PlaySession::Options options;
  engine::UiInputDriver input;
  std::ostringstream out, err;
};

// The script is given by a bare name here, not by the path of a file. The run uses the whole
// chain: exit code, summary, the scenes in order, the analytics count and the saved store.
TEST_F(Session, TheShowcaseScriptPlaysThePlatformShowcaseAndPasses) {
  options.script = "showcase";
  EXPECT_EQ(Run(), 0) << out.str() << err.str();
  const std::string s = out.str();
  EXPECT_NE(s.find("Result: passed (exit 0)"), std::string::npos) << s;
  EXPECT_NE(s.find("Scenes visited: LogoScreen, DeviceShowcase"), std::string::npos) << s;
  EXPECT_NE(s.find("ad_impression x1"), std::string::npos) << s;
  EXPECT_NE(s.find("Saved level: 0"), std::string::npos) << "the first scene made the record: " << s;
  // Asserted and not just expected, since the lines below read this file.
  ASSERT_TRUE(fs::exists(data / "prefs.json"));
  std::ifstream in(data / "prefs.json");
  std::string saved((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(saved.find("Hello from the remote configuration"), std::string::npos);
}

struct BadRun {
  const char* name;
  const char* script;   // text of the script file; empty: a missing file
  const char* device;   // --device; empty: the script's or default
  const char* message;  // a part of the error
};

// Session already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in Test a second time.
class BadInput : public Session, public ::testing::WithParamInterface<BadRun> {};

TEST_P(BadInput, EndsWithCodeTwoNamingTheFaultAndWritesNothing) {
  const BadRun& c = GetParam();
  // Looks at the first character: for an empty text no file is written, and the path names a file
  // that is not there.
  options.script = *c.script ? Write("s.json", c.script) : (root / "missing.json").string();
  options.device = c.device;
  EXPECT_EQ(Run(), 2);
  EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(data)) << "the data folder is untouched";
}

// The first three rows are faults of reading the script; the others concern scenes, keys and
// device profiles, which are checked before playing too. The last row leaves the device option
// empty, so the unknown name comes from the script itself. The row's name becomes part of the test
// name and so may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(
        BadRun{"MissingScript", "", "", "missing.json: no such play script"},
        BadRun{"MalformedScript", R"({"steps": [})", "", "s.json: malformed JSON"},
        BadRun{"UnknownStep", R"({"steps": [{"wait": 1}, {"jump": 2}]})", "", "s.json: step 2: no action"},
        BadRun{"UnknownScene", R"({"steps": [{"load": "Nowhere"}]})", "", "step 1 (load): there is no scene Nowhere"},
        BadRun{"UnknownKey", R"({"steps": [{"key": "Bogus"}]})", "", "step 1 (key): unknown key \"Bogus\""},
        BadRun{"BadDeviceChange", R"({"steps": [{"device": {"network": {"reachability": "Maybe"}}}]})", "",
               "step 1 (device).network.reachability: expected one of"},
        BadRun{"UnknownProfile", R"({"steps": []})", "no-such-phone", "no-such-phone: no such device profile"},
        BadRun{"ScriptsUnknownProfile", R"({"device": "nope", "steps": []})", "", "nope: no such device profile"}),
    [](const auto& info) { return std::string(info.param.name); });

// The device option takes the path of a profile file as well as a name. The fault is placed by
// file and dotted key, as it is for scripts.
TEST_F(Session, AMalformedProfileFileIsBadInputNamingItsPlace) {
  options.script = Write("s.json", R"({"steps": []})");
  options.device = Write("phone.json", R"({"ads": {"interstitial": {"fill": "yes"}}})");
  EXPECT_EQ(Run(), 2);
  EXPECT_NE(err.str().find("phone.json: ads.interstitial.fill: expected true or false"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(data));
}

// An expectation is judged at once and does not wait: the first step is done, the second fails,
// and the third is not begun, hence "1 of 3 steps done".
TEST_F(Session, AFailedExpectationEndsWithCodeOneAndTheSummarySaysWhy) {
  options.script = Write("s.json", R"({"steps": [{"wait": 1}, {"expectLog": "never written"}, {"wait": 5}]})");
  EXPECT_EQ(Run(), 1);
  const std::string s = out.str();
  EXPECT_NE(s.find("Result: FAILED (exit 1): " + options.script + ": step 2 (expectLog): no log line reads \"never written\""),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("(1 of 3 steps done)"), std::string::npos) << s;
}

// The limit works both ways. A 10 s wait under a limit of 2 s is cut off and fails; a 1 s script
// under a limit of 3 s passes, and the simulation goes on to 3.000 s after its last step.
TEST_F(Session, TheTimeLimitCutsAScriptShortAsAFailureOrRunsOnAfterItsEnd) {
  options.script = Write("s.json", R"({"steps": [{"wait": 10}]})");
  options.seconds = 2;
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(out.str().find("the time limit of 2 s was reached"), std::string::npos) << out.str();

  options.script = Write("s.json", R"({"steps": [{"wait": 1}]})");
  options.seconds = 3;
  EXPECT_EQ(Run(), 0);
  EXPECT_NE(out.str().find("Simulated 3.000 s"), std::string::npos) << out.str();
}

// The check follows the script's loads. Step 1 is looked up in LogoScreen, where the run begins,
// and fails although step 5 finds the same path in DeviceShowcase. Step 6 passes in DeviceShowcase
// because scenes the script was in earlier are searched too. All faults are gathered and reported
// together, under one "bad input" prefix.
TEST_F(Session, ClickAndHoldPathsAreLookedForInTheScenesTheScriptIsInBeforeItPlays) {
  options.script = Write("s.json", R"({"steps": [{"click": "Canvas/HelloButton"}, {"load": "DeviceShowcase"},
    {"waitScene": "DeviceShowcase"}, {"hold": "Canvas/NoSuchButton", "seconds": 1}, {"click": "Canvas/HelloButton"},
    {"click": "LogoCanvas/LogoPanel"}]})");
  EXPECT_EQ(Run(), 2);
  // Each path not found in the scene the script is in by then, and nothing else.
  EXPECT_EQ(err.str(), "twofold: bad input: " + options.script +
                           ": step 1 (click): no object \"Canvas/HelloButton\" in the scene LogoScreen (nor in a template)\n" +
                           options.script +
                           ": step 4 (hold): no object \"Canvas/NoSuchButton\" in the scene DeviceShowcase (nor in "
                           "LogoScreen, nor in a template)\n");
  EXPECT_FALSE(fs::exists(data)) << "the data folder is untouched";
}

// Step 3 has a right path and adds no message. In step 5 the first path is found and the fault
// lies in "to", so both ends of a waitNear are checked.
TEST_F(Session, HiddenAndNearWaitsHaveTheirPathsLookedForToo) {
  // A misspelt path would read as hidden at once: it is refused before playing.
  options.script = Write("s.json", R"({"steps": [{"load": "Boot"}, {"waitScene": "Boot"},
    {"waitInactive": "World/Ground"}, {"waitInactive": "World/Grund"},
    {"waitNear": "World/Ground", "to": "World/Nowhere", "within": 1}]})");
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(err.str(), "twofold: bad input: " + options.script +
                           ": step 4 (waitInactive): no object \"World/Grund\" in the scene Boot (nor in LogoScreen, "
                           "nor in a template)\n" +
                           options.script +
                           ": step 5 (waitNear): no object \"World/Nowhere\" in the scene Boot (nor in LogoScreen, "
                           "nor in a template)\n");
}

// Writes the store by hand before the run. The entry's "v" is a string that itself holds JSON,
// which is why its quotes are escaped; expectPref and the summary both read the 7 out of it.
TEST_F(Session, ASavedRecordShowsAsTheSavedLevel) {
  fs::create_directories(data);
  std::ofstream(data / "prefs.json")
      << R"({"entries": {"data": {"t": "s", "v": "{\"totalUnlockLevel\": 7}"}}, "version": 1})";
  options.script = Write("s.json", R"({"steps": [{"expectPref": "data", "field": "totalUnlockLevel", "equals": 7}]})");
  EXPECT_EQ(Run(), 0) << out.str();
  EXPECT_NE(out.str().find("Saved level: 7"), std::string::npos) << out.str();
}

// Two hooks of the game take part: startScene turns the numbers into a scene name, and enterLevel
// is told of the level before the first step runs. The first half plays season 1, level 4; the
// second half shows both ways the start can be refused.
TEST_F(Session, AStartHeaderPlaysOnItsOwnStoreAndBeginsInTheSceneOfItsLevel) {
  fs::create_directories(data);
  // Stands for the store of the player. Its entry "old" must be missing from the script's store
  // and still be here after the run.
  std::ofstream(data / "prefs.json") << R"({"entries": {"old": {"t": "i", "v": 1}}, "version": 1})";
  std::vector<std::pair<int, int>> entered;
  options.startScene = [](int season, int level) {
    // The game refuses a level by throwing InputError. The session puts the script's name in front
    // and ends with code 2, as for any other bad input.
    if (level > 9) throw engine::InputError("start: no level " + std::to_string(level));
    return season == 1 ? std::string("DeviceShowcase") : std::string("Nowhere");
  };
  options.enterLevel = [&entered](int season, int level) {
    entered.emplace_back(season, level);
    // Saved from within the hook and read by the script's third step as "1-4", which shows that
    // the script's store is already in use when the hook runs.
    engine::Prefs::SetString("entered", std::to_string(season) + "-" + std::to_string(level));
  };
  options.script = Write("s.json", R"({"start": {"season": 1, "level": 4, "prefs": {"score": 3, "data":
      {"totalUnlockLevel": 2}}}, "steps": [
      {"expectPref": "score", "equals": 3},
      {"expectPref": "data", "field": "totalUnlockLevel", "equals": 2},
      {"expectPref": "entered", "equals": "1-4"},
      {"expectScene": "DeviceShowcase"}]})");
  EXPECT_EQ(Run(), 0) << out.str() << err.str();
  EXPECT_EQ(entered, (std::vector<std::pair<int, int>>{{1, 4}}));
  // LogoScreen is absent: with a level given, the run begins straight in the scene that startScene
  // named.
  EXPECT_NE(out.str().find("Scenes visited: DeviceShowcase\n"), std::string::npos) << out.str();
  // The script's own store lies under the data folder, in a folder named after the script file
  // without its extension: s.json gives scripts/s.
  std::ifstream own(data / "scripts" / "s" / "prefs.json");
  std::string saved((std::istreambuf_iterator<char>(own)), {});
  EXPECT_EQ(saved.find("\"old\""), std::string::npos) << "the store begins as the header says: " << saved;
  std::ifstream players(data / "prefs.json");
  std::string kept((std::istreambuf_iterator<char>(players)), {});
  EXPECT_NE(kept.find("\"old\""), std::string::npos) << "the player's own store is left alone";

  // The game refuses the numbers, or names a scene that is not there: bad input, nothing written.
  fs::remove_all(data);
  // Emptied, as is the data folder above, so that the checks at the end speak of the two refused
  // starts alone and not of the run that passed.
  entered.clear();
  options.script = Write("s.json", R"({"start": {"season": 1, "level": 12}, "steps": []})");
  EXPECT_EQ(Run(), 2);
  EXPECT_NE(err.str().find("s.json: start: no level 12"), std::string::npos) << err.str();
  // Season 2 makes startScene return a name that no scene has. The name is checked before
  // enterLevel is called, so entered stays empty.
  options.script = Write("s.json", R"({"start": {"season": 2, "level": 3}, "steps": []})");
  EXPECT_EQ(Run(), 2);
  EXPECT_NE(err.str().find("start: there is no scene Nowhere"), std::string::npos) << err.str();
  EXPECT_TRUE(entered.empty());
  EXPECT_FALSE(fs::exists(data));
}

// A relaunch merges its prefs into the store as it stands. rec begins as a 1, b 2 and is given b
// 3, so a stays 1 and b becomes 3; m is added and n keeps its 5. The second relaunch changes
// nothing, and m is still there. The header has prefs but no level, so each of the three launches
// begins in LogoScreen.
TEST_F(Session, ARelaunchStartsAgainOnTheStoreAsLeftWithItsChanges) {
  options.script = Write("s.json", R"({"start": {"prefs": {"rec": {"a": 1, "b": 2}, "n": 5}}, "steps": [
      {"wait": 0.5},
      {"relaunch": {"prefs": {"rec": {"b": 3}, "m": "x"}}},
      {"expectPref": "rec", "field": "a", "equals": 1},
      {"expectPref": "rec", "field": "b", "equals": 3},
      {"expectPref": "m", "equals": "x"},
      {"expectPref": "n", "equals": 5},
      {"wait": 0.5},
      {"relaunch": {}},
      {"expectPref": "m", "equals": "x"}]})");
  EXPECT_EQ(Run(), 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("Scenes visited: LogoScreen, LogoScreen, LogoScreen\n"), std::string::npos) << out.str();
  // Two waits of 0.5 s on either side of a relaunch add up to about 1 s. Only the beginning of the
  // number is matched, which leaves room for a few frames more.
  EXPECT_NE(out.str().find("Simulated 1.0"), std::string::npos) << "the clock of the run goes on: " << out.str();

  // A relaunch that is not an object, one with an unknown key and one with a null value are all
  // refused before playing.
  for (const char* bad : {R"({"relaunch": 3})", R"({"relaunch": {"store": {}}})", R"({"relaunch": {"prefs": {"k": null}}})"}) {
    SCOPED_TRACE(bad);
    options.script = Write("s.json", std::string(R"({"steps": [)") + bad + "]}");
    EXPECT_EQ(Run(), 2);
    EXPECT_NE(err.str().find("step 1 (relaunch)"), std::string::npos) << err.str();
  }
}

// The fixture sets neither startScene nor enterLevel, so a header with a season and a level cannot
// be carried out and counts as bad input.
TEST_F(Session, ALevelToStartAtNeedsTheGamesHook) {
  options.script = Write("s.json", R"({"start": {"season": 1, "level": 1}, "steps": []})");
  EXPECT_EQ(Run(), 2);
  EXPECT_NE(err.str().find("start: this runner cannot enter a level"), std::string::npos) << err.str();
}

}  // namespace
