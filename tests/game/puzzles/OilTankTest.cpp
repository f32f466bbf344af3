// The oil tank: the lever's open and close, the sockets and the season-end timeline.
#include <gtest/gtest.h>

#include "engine/anim/TimelineDirector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/Mechanical/CheckOilEnable.h"
#include "game/Puzzles/Mechanical/CheckTargetedOilPipe.h"
#include "game/Puzzles/Mechanical/OilPuzzleHandler.h"
#include "game/Puzzles/Mechanical/OilTankHandle.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// The open routine: 1.5 + 0.1 + (no state) 1 + 3.
constexpr double kOpenSeconds = 5.6;

class OilTest : public PuzzleWorld {
 protected:
  // The final step lets the tank start before a test pulls its lever. The listener counts its
  // calls, so a test can tell a single completion from a repeated one.
  OilTest() {
    auto* go = Create("Tank");
    tank = go->AddComponent<OilTankHandle>();
    tank->boxCollider = go->AddComponent<engine::BoxCollider>();
    tank->boxCollider->SetIsTrigger(true);
    tank->virtualCamera = Create("TankCam");
    tank->virtualCamera->SetActive(false);
    auto* path = Create("OilPath");
    path->SetActive(false);
    tank->oilPath = MakeClip(path);
    tank->reverseDuration = 60.f;
    tank->OnPuzzleCompletion.AddListener([this] { ++completions; });
    Step();
  }

  // The clip starts only when the code under test plays it. With autoKill off it outlives its own
  // end, so the same clip can be run back and played again, as the tank does when it is reopened.
  engine::TweenClip* MakeClip(engine::GameObject* go) {
    auto* clip = go->AddComponent<engine::TweenClip>();
    clip->kind = engine::TweenClipKind::LocalMove;
    clip->endValue = {0.f, 1.f, 0.f};
    clip->duration = 0.5f;
    clip->autoPlay = false;
    clip->autoKill = false;
    return clip;
  }

  // A socket marked as completing reports to the tank as soon as the right pipe enters; the others
  // only show their oil.
  CheckOilEnable* MakeSocket(TargetedOilPipe accepts, bool completes) {
    auto* socket = Create("Socket")->AddComponent<CheckOilEnable>();
    socket->targetedOilPipe = accepts;
    socket->tankHandle = tank;
    socket->isPuzzleCompletion = completes;
    auto* oil = Create("Oil");
    oil->SetActive(false);
    socket->OilObject = MakeClip(oil);
    return socket;
  }
  // Returns the collider, since that is what the trigger handler receives; the pipe's tag is then
  // found through the object the collider sits on.
  engine::Collider* Pipe(TargetedOilPipe tag) {
    auto* go = Create("Pipe");
    go->AddComponent<CheckTargetedOilPipe>()->targetedOilPipe = tag;
    return go->AddComponent<engine::BoxCollider>();
  }

  OilTankHandle* tank = nullptr;
  int completions = 0;
};

// The lever's collider is off from the pull until the close has finished, so the tank can't be
// opened twice at once. The close begins at 5.6 + 60 = 65.6 s: at 65.65 the oil is still showing,
// at 66.65 it is gone.
TEST_F(OilTest, TheTankStaysOpenAMinuteThenClosesAndCanBeOpenedAgain) {
  tank->PerformAction(p1);
  EXPECT_FALSE(tank->boxCollider->enabled());
  EXPECT_TRUE(tank->virtualCamera->activeSelf());
  RunFor(kOpenSeconds + 0.05);
  EXPECT_TRUE(tank->oilPath->gameObject()->activeSelf());
  EXPECT_FALSE(tank->virtualCamera->activeSelf());
  RunFor(60.0);
  EXPECT_TRUE(tank->oilPath->gameObject()->activeSelf()) << "closing";
  RunFor(1.0);
  EXPECT_FALSE(tank->oilPath->gameObject()->activeSelf());
  EXPECT_TRUE(tank->boxCollider->enabled());
  tank->PerformAction(p1);
  RunFor(kOpenSeconds + 0.05);
  EXPECT_TRUE(tank->oilPath->gameObject()->activeSelf()) << "open for another minute";
  EXPECT_EQ(completions, 0);
}

TEST_F(OilTest, APipeInTheWrongSocketShowsNoOil) {
  CheckOilEnable* socket = MakeSocket(TargetedOilPipe::Pipe_4, false);
  socket->OnTriggerEnter(Pipe(TargetedOilPipe::Pipe_3));
  EXPECT_TRUE(LoggedPart("Trigger failed! Enums don't match."));
  EXPECT_FALSE(socket->isOilEnable);
  EXPECT_FALSE(socket->OilObject->gameObject()->activeSelf());
  auto* stranger = Create("Stranger")->AddComponent<engine::BoxCollider>();
  // The first pipe has already logged the same message, so the capture must be emptied before its
  // absence can mean anything.
  engine::Log::ClearCapture();
  socket->OnTriggerEnter(stranger);
  EXPECT_FALSE(LoggedPart("Trigger failed!")) << "only pipes count";
}

TEST_F(OilTest, ARightPipeFillsItsSocketAndLeavingEmptiesIt) {
  CheckOilEnable* socket = MakeSocket(TargetedOilPipe::Pipe_2, false);
  engine::Collider* pipe = Pipe(TargetedOilPipe::Pipe_2);
  socket->OnTriggerEnter(pipe);
  EXPECT_TRUE(socket->isOilEnable);
  EXPECT_TRUE(socket->OilObject->gameObject()->activeSelf());
  // The second entry has a matching tag and is refused only because the socket is full, yet it
  // logs the same text as a mismatch.
  socket->OnTriggerEnter(pipe);
  EXPECT_TRUE(LoggedPart("Trigger failed! Enums don't match.")) << "already filled";
  socket->OnTriggerExit(pipe);
  // The flag drops at once, but the oil object stays until its clip has run back, so the two are
  // checked at different times.
  EXPECT_FALSE(socket->isOilEnable);
  RunFor(1.05);
  EXPECT_FALSE(socket->OilObject->gameObject()->activeSelf());
}

TEST_F(OilTest, TheLastSocketCompletesWithTheTankClosed) {
  CheckOilEnable* last = MakeSocket(TargetedOilPipe::Pipe_7, true);
  last->OnTriggerEnter(Pipe(TargetedOilPipe::Pipe_7));
  EXPECT_TRUE(tank->isPuzzleCompletion);
  // The event comes about 4 s after the pipe enters, between the checks at 3.9 and 4.1; the three
  // seconds in the log text are not the whole wait. The tank was not opened before, so completion
  // doesn't depend on it.
  RunFor(3.9);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(p1->activeSelf());
  RunFor(0.2);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(LoggedPart("3 seconds passed. Invoking OnPuzzleCompletion from pipe trigger..."));
  EXPECT_FALSE(p1->activeSelf());
  EXPECT_FALSE(p2->activeSelf());
  EXPECT_TRUE(LoggedPart("Both players have been disabled."));
}

TEST_F(OilTest, CompletingWhileOpenStopsTheClose) {
  tank->PerformAction(p1);
  RunFor(kOpenSeconds + 0.05);
  MakeSocket(TargetedOilPipe::Pipe_1, true)->OnTriggerEnter(Pipe(TargetedOilPipe::Pipe_1));
  // Without the completion the close would start at 65.6 s after the pull. This wait runs to
  // 75.65, well past it, so oil that still shows means the pending close was dropped.
  RunFor(70.0);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(tank->oilPath->gameObject()->activeSelf()) << "the tank stays open";
}

TEST_F(OilTest, ThePlayersComeBackWhenTheSeasonEndTimelineStops) {
  auto* go = Create("SeasonEnd");
  go->SetActive(false);
  auto* director = go->AddComponent<engine::TimelineDirector>();
  director->SetDuration(4.0);
  director->SetPlayOnAwake(true);
  auto* handler = Create("OilPuzzle")->AddComponent<OilPuzzleHandler>();
  handler->seasonEndTimeline = go;
  handler->seasonEndTimelineObje = director;
  handler->_playerTransforPos = Create("P2Spot")->transform();
  handler->_playerTransforPos->SetPosition({7.f, 0.f, 7.f});
  // The handler was added to an active object, before its director was assigned. Switching it off
  // and on runs its subscription again; otherwise it would miss the end of the timeline and the
  // players would stay hidden.
  handler->gameObject()->SetActive(false);
  handler->gameObject()->SetActive(true);  // subscribes with its director set
  p1->SetActive(false);
  p2->SetActive(false);
  handler->ActivateSeasonEndTimeline();
  EXPECT_TRUE(go->activeSelf());
  EXPECT_DOUBLE_EQ(director->speed(), 0.8);
  // At speed 0.8 the four-second timeline takes 4 / 0.8 = 5 s, so the checks fall at 4.9 and 5.1.
  RunFor(4.0 / 0.8 - 0.1);
  EXPECT_FALSE(p1->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(LoggedPart("Timeline finished!"));
  EXPECT_TRUE(p1->activeSelf());
  EXPECT_TRUE(p2->activeSelf());
  EXPECT_NEAR(p2->transform()->position().x, 7.f, 1e-3f);
  EXPECT_NEAR(p2->transform()->position().z, 7.f, 1e-3f);
  EXPECT_FALSE(go->activeSelf());
}

// Neither the timeline object nor its director is set, so the handler has to notice this before
// using them and leave a warning.
TEST_F(OilTest, AMissingTimelineOnlyWarns) {
  auto* handler = Create("OilPuzzle")->AddComponent<OilPuzzleHandler>();
  handler->ActivateSeasonEndTimeline();
  EXPECT_TRUE(LoggedPart("not assigned"));
}

}  // namespace
}  // namespace game
