// The sign ring puzzle, its sprite finale and the clue page.
#include <gtest/gtest.h>

#include "engine/device/Analytics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/Light/PuzzleSignShowTrriger.h"
#include "game/Puzzles/Light/SignMatchSpriteTriggerDetector.h"
#include "game/Puzzles/Light/SignMatchTrigger.h"
#include "game/Puzzles/Light/SignPuzzleTriggerHandler.h"
#include "game/Puzzles/Light/TowerLightController.h"
#include "tests/game/ringpuzzles/RingWorld.h"

namespace game {
namespace {

// The fixtures cover the puzzle's stages in turn: aligning three rings, the fall and handle stage,
// the sprite ending, and the separate clue page. Tests don't turn rings into place but set the
// sensors' flags, which the puzzle reads in its check to mark rings, swap materials and finish.
// Later stages run on timers, so most checks sit just before and just after a known moment.
// SpriteFinaleTest builds on the ring fixture, while CluePageTest needs only the pad's world.
class SignRingTest : public RingWorld {
 protected:
  SignRingTest() {
    auto* go = Create("SignPuzzle");
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    puzzle = go->AddComponent<SignMatchTrigger>();
    puzzle->z = true;
    puzzle->_virtualCamera = Create("PuzzleCamera");
    puzzle->_virtualCamera->SetActive(false);
    puzzle->Indicators = Create("Indicators");
    puzzle->handleIndicators = {Create("HandleMarker")};
    puzzle->handleIndicators[0]->SetActive(false);
    // Two separate materials let MaterialOf tell by pointer which one a ring was given.
    org = engine::Material::Create("Standard");
    done = engine::Material::Create("Standard");
    puzzle->_orgCircleMaterial = org;
    puzzle->_CompletionCircleMaterial = done;
    // Each ring's sensor is kept in the array under the same index, so sensors[2] belongs to the
    // last ring.
    for (int i = 0; i < 3; ++i) puzzle->_circle.push_back(MakeRing<SignPuzzleTriggerHandler>("Ring", &sensors[i]));
    for (auto* rod : {&puzzle->handleRodLeft, &puzzle->handleRodRight}) {
      *rod = Create("Rod");
      auto* box = (*rod)->AddComponent<engine::BoxCollider>();
      box->SetIsTrigger(true);
      // Both rods begin with collider and controller disabled, so finding them enabled later shows
      // that the handle stage has opened.
      box->SetEnabled(false);
      (*rod)->AddComponent<TowerLightController>()->SetEnabled(false);
    }
    puzzle->spritesPuzzle = Create("Sprites");
    puzzle->spritesPuzzle->SetActive(false);
    puzzle->spritePuzzleTrriggers = Create("SpriteDetectors");
    puzzle->spritePuzzleTrriggers->SetActive(false);
  }

  engine::Material* MaterialOf(int ring) { return puzzle->_circle[static_cast<size_t>(ring)].PuzzleMesh->sharedMaterial(); }

  SignMatchTrigger* puzzle = nullptr;
  SignPuzzleTriggerHandler* sensors[3] = {};
  engine::Material* org = nullptr;
  engine::Material* done = nullptr;
};

TEST_F(SignRingTest, EnteringShowsThePadWithTheRingsOnceAndSendsTheMilestoneOnce) {
  puzzle->PerformAction(p1);
  EXPECT_EQ(screen->currentStateName, GameplayUIEnum::signMatchUIPanel);
  EXPECT_TRUE(puzzle->_virtualCamera->activeSelf());
  EXPECT_EQ(pad->SignPuzzleMeshProperties.size(), 3u);
  EXPECT_TRUE(pad->z);
  // The puzzle's own trigger is off while the pad is in use, so it can't be entered again.
  EXPECT_FALSE(puzzle->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(Milestones("Level_4_Objective_2_TrianglePuzzle"), 1);
}

TEST_F(SignRingTest, TheCheckRunsFromTheLastRingAndMarksOnlyTheNearestUnalignedRing) {
  // Empty materials show how far the check gets: a ring it marks receives one, and a ring it never
  // reaches stays null.
  for (int i = 0; i < 3; ++i) puzzle->_circle[static_cast<size_t>(i)].PuzzleMesh->SetSharedMaterial(nullptr);
  sensors[2]->_isTrigger = true;  // the last ring is on its target
  sensors[1]->_isTrigger = false;
  sensors[0]->_isTrigger = false;
  puzzle->CheckRotation();
  EXPECT_TRUE(puzzle->_circle[2]._isAlign);
  EXPECT_FALSE(puzzle->_circle[1]._isAlign);
  EXPECT_EQ(MaterialOf(1), org);
  EXPECT_EQ(MaterialOf(0), nullptr) << "the check stopped before the first ring";
  EXPECT_FALSE(puzzle->_isAllAlign);

  sensors[1]->_isTrigger = true;
  // Ring 1 is now on its target but the last ring is not, and as the check begins at the last
  // ring, the puzzle stays unsolved.
  sensors[2]->_isTrigger = false;  // a ring that leaves its target is unaligned again
  puzzle->CheckRotation();
  EXPECT_FALSE(puzzle->_circle[2]._isAlign);
  EXPECT_FALSE(puzzle->_isPuzzleComplete);
}

TEST_F(SignRingTest, SolvedRingsFallOverFourRealSecondsThenTheHandleStageOpens) {
  puzzle->PerformAction(p1);
  RunFor(2.0);
  for (auto* s : sensors) s->_isTrigger = true;
  // One frame is enough for the puzzle to notice all three sensors by itself, without a call to
  // CheckRotation.
  Step();
  ASSERT_TRUE(puzzle->_isPuzzleComplete);
  EXPECT_EQ(MaterialOf(0), done);
  EXPECT_EQ(screen->currentStateName, GameplayUIEnum::PlaycutSceneUI);
  sensors[0]->_isTrigger = false;  // sensors no longer matter
  // With the frame above this ends just short of 4 s, while the camera is still on and the rods
  // are dead; the next 0.25 s crosses that mark.
  RunFor(3.85);
  EXPECT_TRUE(puzzle->_virtualCamera->activeSelf());
  EXPECT_FALSE(puzzle->handleIndicators[0]->activeSelf());
  EXPECT_FALSE(puzzle->handleRodLeft->GetComponent<TowerLightController>()->enabled());
  RunFor(0.25);
  EXPECT_TRUE(puzzle->handleRodLeft->GetComponent<TowerLightController>()->enabled()) << "rods alive after 4 s";
  EXPECT_TRUE(puzzle->spritesPuzzle->activeSelf());
  EXPECT_FALSE(puzzle->_virtualCamera->activeSelf());
  EXPECT_FALSE(puzzle->Indicators->activeSelf());
  EXPECT_TRUE(puzzle->handleIndicators[0]->activeSelf());
  EXPECT_TRUE(puzzle->handleRodRight->GetComponent<engine::BoxCollider>()->enabled());
  // Lying flat is a turn of -90 about X, which reads as 270.
  EXPECT_NEAR(puzzle->_circle[2].PuzzleMesh->transform()->localEulerAngles().x, 270.f, 0.5f) << "flat";
}

TEST_F(SignRingTest, WithoutHandlesTheSceneBoundCompletionRuns) {
  // Without handle control, the puzzle's end goes to OnCompletionEvent and the rods stay disabled.
  puzzle->CanUseHandleControl = false;
  auto* moved = Create("Moved");
  moved->transform()->SetLocalPosition(engine::Vector3(4, 0, 0));
  // The listener does what a scene's wiring would do: it passes an object to TaskAfterCompletion,
  // which moves it from x = 4 to 0.
  puzzle->OnCompletionEvent.AddListener([this, moved] { puzzle->TaskAfterCompletion(moved->transform()); });
  for (auto* s : sensors) s->_isTrigger = true;
  Step();
  EXPECT_FALSE(puzzle->handleRodLeft->GetComponent<TowerLightController>()->enabled());
  // 4 s for the rings to fall, then 0.5 s of the move.
  RunFor(4.0 + 0.5);
  EXPECT_NEAR(moved->transform()->localPosition().x, 0.f, 0.01f) << "there after half the move";
}

// Adds a detector that accepts the Moon kind, its sprite and the objects the ending switches on.
// The rings needn't be solved first, because tests pass colliders straight to the detector.
class SpriteFinaleTest : public SignRingTest {
 protected:
  SpriteFinaleTest() {
    auto* go = Create("MoonDetector");
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    detector = go->AddComponent<SignMatchSpriteTriggerDetector>();
    detector->triggerType = TriggerType::Moon;
    detector->signMatchTrigger = puzzle;
    // Only the left rod is listed, so it is the one checked for turning solid.
    detector->towerLightControllers = {puzzle->handleRodLeft->GetComponent<TowerLightController>()};
    sprite = Create("MoonSprite")->AddComponent<engine::SpriteRenderer>();
    // The sprite starts red so that the reset to white can be seen.
    sprite->SetColor({1, 0, 0, 1});
    detector->spritesPuzzle = {sprite};
    puzzle->levelCompletionTrigger = Create("DoorExit");
    puzzle->levelCompletionTrigger->SetActive(false);
    puzzle->PuzzleObjectAfterCompletion = Create("Whole");
    puzzle->PuzzleObjectAfterCompletion->SetActive(false);
  }
  // Makes a collider that may carry an identifier; when identified is false, kind has no effect.
  engine::Collider* SpriteOf(TriggerType kind, bool identified) {
    auto* go = Create("Sprite");
    auto* box = go->AddComponent<engine::BoxCollider>();
    if (identified) go->AddComponent<SignMatchSpriteTriggerIdentifier>()->triggerType = kind;
    return box;
  }
  SignMatchSpriteTriggerDetector* detector = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(SpriteFinaleTest, OnlyTheSpriteOfItsKindEndsThePuzzleAndOpensTheExit) {
  // Two near misses: an identifier of the wrong kind, then an object with no identifier at all.
  detector->OnTriggerEnter(SpriteOf(TriggerType::Sun, true));
  detector->OnTriggerEnter(SpriteOf(TriggerType::Moon, false));
  // The real ending opens the exit within 3.3 s, so 6 s would reveal one that had started wrongly.
  RunFor(6.0);
  EXPECT_FALSE(puzzle->levelCompletionTrigger->activeSelf());
  EXPECT_TRUE(sprite->enabled());

  detector->OnTriggerEnter(SpriteOf(TriggerType::Moon, true));
  // The sprite is hidden and the rod solid soon after the touch, but the exit is checked only
  // after 3 s more.
  RunFor(0.3);
  EXPECT_FALSE(sprite->enabled());
  EXPECT_EQ(sprite->color(), engine::Color(1, 1, 1, 1));
  EXPECT_TRUE(puzzle->PuzzleObjectAfterCompletion->activeSelf());
  EXPECT_FALSE(puzzle->handleRodLeft->GetComponent<engine::BoxCollider>()->isTrigger()) << "the rod is solid";
  RunFor(3.0);
  EXPECT_TRUE(puzzle->levelCompletionTrigger->activeSelf());
  EXPECT_TRUE(Sounds("Door Open Successfully"));
}

// The page gets a camera of its own, and a real joystick is put in the first player's slot so that
// tests can see whether its axes are blocked.
class CluePageTest : public RingWorld {
 protected:
  CluePageTest() {
    page = Create("Clue")->AddComponent<PuzzleSignShowTrriger>();
    page->_signMatchPageCamera = Create("PageCamera");
    page->_signMatchPageCamera->SetActive(false);
    stick = Create("Stick1")->AddComponent<engine::Joystick>();
    panel->playerJoystickProperties_1.joystick = stick;
  }
  // Counts the recorded interaction events whose description mentions the flag watch. The record
  // keeps growing during a test, so a second viewing raises the count from 1 to 2.
  static int FlagWatches() {
    int n = 0;
    for (const auto& e : engine::Analytics::events())
      if (e.name == "ui_interaction" && engine::Analytics::Describe(e).find("level_3_flag_watch") != std::string::npos) ++n;
    return n;
  }
  PuzzleSignShowTrriger* page = nullptr;
  engine::Joystick* stick = nullptr;
};

TEST_F(CluePageTest, ViewingLocksThePlayerAndTheActionButtonLetsGo) {
  page->PerformAction(p1);
  EXPECT_TRUE(page->_signMatchPageCamera->activeSelf());
  EXPECT_FALSE(switchButton->interactable());
  // Fails if even one axis is still enabled.
  EXPECT_FALSE(stick->horizontalEnabled() || stick->verticalEnabled());
  EXPECT_FALSE(ActionShown());
  // The action button stays hidden for about a second after the view opens, so Press has to wait
  // for it.
  RunFor(1.05);
  ASSERT_TRUE(ActionShown());
  EXPECT_EQ(FlagWatches(), 1);
  Press();
  EXPECT_FALSE(page->_signMatchPageCamera->activeSelf());
  EXPECT_TRUE(switchButton->interactable());
  EXPECT_TRUE(stick->horizontalEnabled() && stick->verticalEnabled());
  EXPECT_FALSE(ActionShown());
  page->PerformAction(p1);
  RunFor(1.05);
  EXPECT_EQ(FlagWatches(), 2) << "sent on every viewing";
}

TEST_F(CluePageTest, AnObjectThatIsNeitherPlayerBlocksNoJoystick) {
  // The object is neither player, so no stick is blocked, but the camera, the action button and
  // the event work as usual.
  page->PerformAction(Create("Someone"));
  EXPECT_TRUE(stick->horizontalEnabled() && stick->verticalEnabled());
  RunFor(1.05);
  EXPECT_TRUE(page->_signMatchPageCamera->activeSelf());
  EXPECT_TRUE(ActionShown());
  EXPECT_EQ(FlagWatches(), 1);
}

}  // namespace
}  // namespace game
