// Reading play scripts: every fault names the file, the step and what is wrong.
#include <gtest/gtest.h>

#include "engine/device/InputError.h"
#include "engine/device/PlayScript.h"

using engine::PlayScript;

namespace {

// A faulty script and a part of the message it must raise. As the text is searched for and not
// compared whole, a row may leave out the file name or the end of the message.
struct BadScript {
  const char* text;
  const char* message;
};

// Has no state of its own; it exists to carry the parameter of each case.
class ScriptReading : public ::testing::TestWithParam<BadScript> {};

// Parse has to throw InputError itself. An exception of another type is not caught here and fails
// the case, and a script that is accepted reaches FAIL.
TEST_P(ScriptReading, BadInputIsRefusedWithTheFileTheStepAndTheFault) {
  try {
    // Nothing is read from disk: the second argument is the name that Parse puts in front of its
    // messages.
    PlayScript::Parse(GetParam().text, "scripts/s.json");
    FAIL() << "accepted: " << GetParam().text;
  } catch (const engine::InputError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// A place reads as file, step number from 1, action in parentheses, then the key, as in "step 1
// (hold).seconds: missing". A step whose action is not known has no parentheses, so the misspelt
// "wiat" gives "step 2: no action". Keys are checked against the action: "timeout" is known to
// waitLog but not to click. In a start header, season and level must come together, while the rows
// for prefs have neither and are refused for their prefs alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptReading,
    ::testing::Values(
        BadScript{R"({"steps": [{"wait": 1}, {"wiat": 2}]})", "scripts/s.json: step 2: no action"},
        BadScript{R"({"steps": [{"wait": 1, "click": "A"}]})", "step 1: two actions (wait, click)"},
        BadScript{R"({"steps": [{"wait": -1}]})", "step 1 (wait).wait: cannot be negative"},
        BadScript{R"({"steps": [{"hold": "Canvas/Jump"}]})", "step 1 (hold).seconds: missing"},
        BadScript{R"({"steps": [{"axis": "Horizontal"}]})", "step 1 (axis).value: missing"},
        BadScript{R"({"steps": [{"click": "A", "timeout": 2}]})", "step 1 (click): unknown key \"timeout\""},
        BadScript{R"({"steps": [{"click": ""}]})", "step 1 (click).click: expected a non-empty text"},
        BadScript{R"({"steps": [{"tilt": [1, 2]}]})", "tilt: expected a list of 3 numbers"},
        BadScript{R"({"steps": [{"tap": [1]}]})", "tap: expected a list of 2 numbers"},
        BadScript{R"({"steps": [{"tap": "Canvas/Jump"}]})", "tap: expected a list of 2 numbers (a screen point)"},
        BadScript{R"({"steps": [{"pinch": [100, 200], "seconds": 0}]})", "a pinch takes some time"},
        BadScript{R"({"steps": [{"drag": "Canvas/Scroller"}]})", "step 1 (drag).pixels: missing"},
        BadScript{R"({"steps": [{"drag": "Canvas/Scroller", "pixels": [10]}]})", "pixels: expected a list of 2 numbers"},
        BadScript{R"({"steps": [{"drag": "Canvas/Scroller", "pixels": [10, 0], "seconds": -1}]})",
                  "step 1 (drag).seconds: cannot be negative"},
        BadScript{R"({"steps": [{"expectEvent": "e", "params": {"a": [1]}}]})", "the value of a must be a number or a text"},
        BadScript{R"({"steps": [{"expectPref": "k", "equals": {"a": 1}}]})", "equals: expected a number"},
        BadScript{R"({"steps": [{"waitLog": "x", "timeout": "long"}]})", "timeout: expected a number"},
        BadScript{R"({"steps": [{"device": "offline"}]})", "expected an object of profile changes"},
        BadScript{R"({"steps": [3]})", "step 1: expected an object"},
        BadScript{R"({"name": "x"})", "scripts/s.json: steps: missing"},
        BadScript{R"({"steps": [], "speed": 2})", "unknown key \"speed\""},
        BadScript{R"({"steps": [)", "scripts/s.json: malformed JSON"},
        BadScript{R"({"start": {"season": 1}, "steps": []})", "scripts/s.json: start.level: missing"},
        BadScript{R"({"start": {"level": 2}, "steps": []})", "scripts/s.json: start.season: missing"},
        BadScript{R"({"start": {"season": "one", "level": 2}, "steps": []})", "start.season: expected a whole number"},
        BadScript{R"({"start": {"prefs": ["data"]}, "steps": []})", "start.prefs: expected an object"},
        BadScript{R"({"start": {"prefs": {"data": null}}, "steps": []})", "the value of data is empty"},
        BadScript{R"({"start": {"scene": "Menu"}, "steps": []})", "start: unknown key \"scene\""},
        BadScript{R"({"start": 3, "steps": []})", "start: expected an object"}));

// A plain TEST may share the suite's name, as the parameterized cases are registered under
// "Cases/ScriptReading". The header's prefs keep their JSON form, so a nested object can still be
// read by key.
TEST(ScriptReading, AStartHeaderKeepsItsLevelAndItsStore) {
  PlayScript s = PlayScript::Parse(
      R"({"start": {"season": 2, "level": 12, "prefs": {"data": {"totalUnlockLevel": 3}, "n": 4}}, "steps": []})",
      "s.json");
  ASSERT_TRUE(s.start);
  EXPECT_EQ(s.start->season, 2);
  EXPECT_EQ(s.start->level, 12);
  EXPECT_EQ(s.start->prefs["n"], 4);
  EXPECT_EQ(s.start->prefs["data"]["totalUnlockLevel"], 3);
  // Without a header, start is empty, which differs from a header that is there with nothing in
  // it. Callers have to test it before they read season or level.
  EXPECT_FALSE(PlayScript::Parse(R"({"steps": []})", "s.json").start);
}

// Steps of eight shapes, to show that each value lands in its own field. The target of a drag is
// kept in text, as there is no separate field for it in these checks, and an unused key "note" is
// accepted beside an action.
TEST(ScriptReading, AGoodScriptKeepsEveryStepsValues) {
  PlayScript s = PlayScript::Parse(R"({"name": "n", "device": "slow", "steps": [
      {"at": 4},
      {"waitLog": "ready", "timeout": 12},
      {"axis": "Horizontal", "value": -1, "seconds": 2},
      {"pinch": [100, 300], "seconds": 0.5, "center": [10, 20]},
      {"drag": "Canvas/Scroller", "pixels": [-300, 5], "seconds": 0.4},
      {"expectEvent": "level_start", "count": 2, "params": {"level_num": 1}},
      {"expectPref": "data", "field": "totalUnlockLevel", "equals": 3},
      {"expectQuit": 4, "note": "low memory"}]})",
                                   "s.json");
  EXPECT_EQ(s.device, "slow");
  ASSERT_EQ(s.steps.size(), 8u);
  // "at" has no kind of its own: it is a Wait whose optional at is filled.
  EXPECT_EQ(s.steps[0].kind, PlayScript::Kind::Wait);
  EXPECT_EQ(*s.steps[0].at, 4);
  EXPECT_EQ(s.steps[1].timeout, 12);
  EXPECT_EQ(s.steps[2].value, -1);
  EXPECT_EQ(s.steps[3].center.y, 20);
  EXPECT_EQ(s.steps[4].text, "Canvas/Scroller");
  EXPECT_EQ(s.steps[4].pixels.x, -300);
  EXPECT_EQ(s.steps[4].pixels.y, 5);
  // Compared exactly, which holds because both sides are the double nearest to 0.4.
  EXPECT_EQ(s.steps[4].seconds, 0.4);
  // count is optional and must be filled before it is read; a step that leaves it out can be told
  // from one that asks for 0.
  EXPECT_EQ(*s.steps[5].count, 2);
  EXPECT_EQ(s.steps[6].field, "totalUnlockLevel");
  EXPECT_EQ(s.steps[7].code, 4);
  // The place is worked out while parsing and kept with the step, so a failure during play can
  // name its step in the same form as a fault found in reading.
  EXPECT_EQ(s.steps[7].where, "s.json: step 8 (expectQuit)");
}

}  // namespace
