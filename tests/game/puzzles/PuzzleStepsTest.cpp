// The shared puzzle steps: the milestone pair reads the level when sent, the exit opening, the
// looped sound.
#include <gtest/gtest.h>

#include "game/Puzzles/PuzzleSteps.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// The index counts from 0 and the sent name from 1, so index 0 gives "Level_1" and index 4 gives
// "Level_5". Changing the index between sends shows that the level is looked up each time.
TEST_F(PuzzleWorld, TheMilestonePairReadsTheLevelWhenSent) {
  loader->currentLevelIndex = 0;
  PuzzleSteps::SendMilestone("_Objective_1_BridgeButton" + std::to_string(3));
  EXPECT_EQ(Milestones("Level_1_Objective_1_BridgeButton3"), 1);
  EXPECT_EQ(engine::DesignAnalytics::Count("Start:Level_1:_Objective_1_BridgeButton3"), 1);
  // The level and the objective travel as two separate parts; the counted key above joins them
  // with a colon.
  const auto& last = engine::DesignAnalytics::events().back();
  ASSERT_EQ(last.parts.size(), 2u);
  EXPECT_EQ(last.parts[0], "Level_1");

  loader->currentLevelIndex = 4;
  PuzzleSteps::SendMilestone("_Objective_2_OpenFenceDoor");
  PuzzleSteps::SendMilestone("_Objective_2_OpenFenceDoor");
  EXPECT_EQ(Milestones("Level_5_Objective_2_OpenFenceDoor"), 2) << "sent every time, remembered nowhere";
}

TEST_F(PuzzleWorld, TheExitOpensThroughTheCurrentLevel) {
  PuzzleSteps::OpenLevelExit();
  EXPECT_TRUE(exit->activeSelf());
  loader->currentLevelHandler.Reset();
  // The exit is shut again first, so an opening without a level would be noticed.
  exit->SetActive(false);
  PuzzleSteps::OpenLevelExit();  // no level: nothing, no fault
  EXPECT_FALSE(exit->activeSelf());
}

TEST_F(PuzzleWorld, ALoopedSoundRestartsOnlyOnceTheSourceIsIdle) {
  PuzzleSteps::LoopSound(true, "crane_rotate", 0.5f);
  // Half of the clip's 0.4 s, so the source is still busy at the second call.
  RunFor(0.2);
  PuzzleSteps::LoopSound(true, "crane_rotate", 0.5f);
  EXPECT_EQ(Sounding().size(), 1u) << "still playing: no second one";
  PuzzleSteps::LoopSound(false, "crane_rotate", 0.5f);
  EXPECT_TRUE(Sounding().empty()) << "the deflection ended: it stops at once";
}

}  // namespace
}  // namespace game
