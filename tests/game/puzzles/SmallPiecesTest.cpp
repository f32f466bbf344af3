// Spikes, the bell, the turning platform, the dusty wall and the cage hint.
#include <gtest/gtest.h>

#include "engine/device/Analytics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/Tutorial/TutorialManager.h"
#include "game/Puzzles/Mechanical/HiddernWallTrigger.h"
#include "game/Puzzles/Mechanical/PushableCageEnableActionTrigger.h"
#include "game/Puzzles/Mechanical/SmoothRotateHandler.h"
#include "game/Puzzles/Mechanical/SoundPortalTrigger.h"
#include "game/Puzzles/Mechanical/SpikeTrigger.h"
#include "tests/game/puzzles/PuzzleWorld.h"
#include "tests/support/PhysicsHelpers.h"

namespace game {
namespace {

// These pieces need three clips that the base world lacks. Their lengths matter: the bell's 2 s is
// the time for which it ignores further actions.
class SmallPiecesTest : public PuzzleWorld {
 protected:
  SmallPiecesTest() {
    for (auto [name, length] : {std::pair{"PortalBellFull", 2.f}, {"spikes_Up", 0.2f}, {"spikes_Down", 0.2f}})
      audio->audioClips.emplace_back(engine::AudioClip::Create(name, length));
    // The audio manager is already awake when this constructor runs, so its lookup by name is
    // rebuilt here from the full clip list. If two clips shared a name, try_emplace would keep the
    // first.
    audio->audioClipDictionary.clear();
    for (const auto& clip : audio->audioClips) audio->audioClipDictionary.try_emplace(clip->name(), clip);
  }
};

TEST_F(SmallPiecesTest, ABellActionWithinTheClipIsIgnoredAndOneAfterItRingsAgain) {
  auto* bell = Create("Bell")->AddComponent<SoundPortalTrigger>();
  bell->PerformAction(p1);
  EXPECT_TRUE(bell->isSoundPlaying);
  EXPECT_TRUE(Sounds("PortalBellFull"));
  RunFor(1.9);
  // The sound is cut off at 1.9 s, so that silence after the next action proves the bell was not
  // rung again. Without this the first ring would still be heard.
  audio->AudioSourceStop(AudioSourceType::Sound);
  bell->PerformAction(p1);
  EXPECT_FALSE(Sounds("PortalBellFull")) << "still within the clip's 2 s: ignored";
  // Now 2.1 s after the first ring, just past the clip's length.
  RunFor(0.2);
  EXPECT_FALSE(bell->isSoundPlaying);
  bell->PerformAction(p1);
  EXPECT_TRUE(Sounds("PortalBellFull"));
  EXPECT_TRUE(bell->isSoundPlaying);
}

TEST_F(SmallPiecesTest, SpikeCyclesOverlapEachRaisingAndLoweringOnItsOwnClock) {
  auto* spikes = Create("Spikes");
  spikes->SetActive(false);  // the clip takes its values when it wakes
  auto* clip = spikes->AddComponent<engine::TweenClip>();
  // The tween lifts the spikes by one unit in 0.25 s. With autoPlay off it waits for the trigger,
  // and with autoKill off it is kept so that it can be played again.
  clip->kind = engine::TweenClipKind::LocalMove;
  clip->endValue = {0.f, 1.f, 0.f};
  clip->duration = 0.25f;
  clip->autoPlay = false;
  clip->autoKill = false;
  spikes->SetActive(true);
  auto* trigger = Create("SpikeTrigger")->AddComponent<SpikeTrigger>();
  trigger->_spikes = spikes;
  trigger->_smokesParticle = Create("Smoke");
  trigger->_smokesParticle->SetActive(false);
  Step();

  trigger->PerformAction(p1);
  EXPECT_TRUE(trigger->_smokesParticle->activeSelf());
  RunFor(0.5);
  // Cycle one starts at 0 s and cycle two at 0.5 s. A cycle raises the spikes after 1 s and lowers
  // them after 2 s, so they go up at 1.0 and 1.5 s and down at 2.0 and 2.5 s. A second action
  // neither restarts nor blocks the first.
  trigger->PerformAction(p1);  // a second cycle half-way through the first's smoke
  RunFor(0.8);                 // 1.3 s: the first cycle raised the spikes
  EXPECT_NEAR(spikes->transform()->localPosition().y, 1.f, 1e-3f);
  RunFor(0.75);  // 2.05 s: the first cycle lowers them, the second raised them at 1.5 s
  EXPECT_FALSE(trigger->_smokesParticle->activeSelf()) << "the first cycle's end hides the smoke";
  EXPECT_TRUE(Sounds("spikes_Down"));
  // The second lowering starts at 2.5 s and takes 0.25 s, so the spikes are down by 2.75 s.
  RunFor(0.75);  // 2.8 s: the second cycle lowered them
  EXPECT_NEAR(spikes->transform()->localPosition().y, 0.f, 1e-3f);
}

TEST_F(SmallPiecesTest, TheTurningPlatformSwitchesItsDeathVolumesOffWhileItTurns) {
  auto* platform = Create("Platform")->AddComponent<SmoothRotateHandler>();
  // The empty third entry shows that a gap in the list does not stop the turn or the switching of
  // the others.
  platform->_deathColliders = {Create("DeathA"), Create("DeathB"), {}};
  platform->RotateTo(90.f);
  EXPECT_FALSE(platform->_deathColliders[0]->activeSelf());
  EXPECT_FALSE(platform->_deathColliders[1]->activeSelf());
  RunFor(1.0);
  EXPECT_FALSE(platform->_deathColliders[0]->activeSelf());
  // Now 2.1 s in: the turn is complete, and only then are the volumes back on.
  RunFor(1.1);
  EXPECT_NEAR(platform->transform()->localEulerAngles().y, 90.f, 0.01f);
  EXPECT_TRUE(platform->_deathColliders[0]->activeSelf());
  EXPECT_TRUE(platform->_deathColliders[1]->activeSelf());
}

// The list of death volumes stays empty here. The shorter duration also shows that the length of
// the turn follows _duration.
TEST_F(SmallPiecesTest, WithoutDeathVolumesTheTurnStillHappens) {
  auto* platform = Create("Platform")->AddComponent<SmoothRotateHandler>();
  platform->_duration = 0.5f;
  platform->RotateTo(180.f);
  RunFor(0.6);
  EXPECT_NEAR(platform->transform()->localEulerAngles().y, 180.f, 0.01f);
}

TEST_F(SmallPiecesTest, OnlyAPlayerBumpingTheHiddenWallRaisesTheDust) {
  auto* wall = Create("Wall");
  wall->AddComponent<engine::BoxCollider>()->SetSize({4.f, 2.f, 0.2f});
  auto* dusty = wall->AddComponent<HiddernWallTrigger>();
  dusty->dirtParicle = Create("Dust");
  dusty->dirtParicle->SetActive(false);
  auto* crate = Create("Crate");
  crate->transform()->SetPosition({0.f, 0.f, -0.55f});
  crate->AddComponent<engine::BoxCollider>();
  auto* body = crate->AddComponent<engine::Rigidbody>();
  // Without gravity the crate keeps its height and travels straight along z into the wall.
  body->SetUseGravity(false);
  body->SetVelocity({0.f, 0.f, 3.f});
  RunFor(0.3);
  EXPECT_FALSE(dusty->dirtParicle->activeSelf()) << "a crate is no player";
  // The same crate takes the same run again with only its tag changed, so the tag alone decides.
  // Place and speed are set afresh because the first bump used them up.
  crate->SetTag("Player");
  crate->transform()->SetPosition({0.f, 0.f, -0.55f});
  body->SetVelocity({0.f, 0.f, 3.f});
  RunFor(0.3);
  EXPECT_TRUE(dusty->dirtParicle->activeSelf());
}

// The hint depends on the tutorial's state when it starts, so Make prepares the saved record, the
// tutorial and the hint in that order. The trigger is then called directly with a collider, with
// no physics contact needed.
class CageHintTest : public PuzzleWorld {
 protected:
  // The tutorial reads the saved record at its start: "still pending" keeps its cage step armed.
  PushableCageEnableActionTrigger* Make(bool tutorialPending) {
    // Going by the tests below, true here leaves the tutorial's IsActionExit set after its start,
    // and false leaves it clear. It has to be written before the tutorial is created.
    json->_gameData.IsTutorialComplete = tutorialPending;
    tutorial = Create("Tutorial")->AddComponent<TutorialManager>();
    screen->TutorialManager = tutorial;
    auto* go = Create("CageGoal");
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* hint = go->AddComponent<PushableCageEnableActionTrigger>();
    // The step lets the tutorial and the hint run their first frame, in which a hint that is not
    // needed switches itself off.
    Step();
    return hint;
  }
  engine::Collider* Cage() {
    auto* cage = Create("Cage");
    cage->SetTag("Finish");
    return cage->AddComponent<engine::BoxCollider>();
  }
  // Counts "ftue_step" events that carry both a step name and a status, and whose description
  // contains `step` and the word "start". Events lacking either field are passed over.
  static int FtueStarts(const std::string& step) {
    int n = 0;
    for (const auto& e : engine::Analytics::events()) {
      if (e.name != "ftue_step") continue;
      const auto* name = e.Find("step_name");
      const auto* status = e.Find("status");
      if (name && status && engine::Analytics::Describe(e).find(step) != std::string::npos &&
          engine::Analytics::Describe(e).find("start") != std::string::npos)
        ++n;
    }
    return n;
  }
  TutorialManager* tutorial = nullptr;
};

TEST_F(CageHintTest, PastTheCageStepTheHintIsGoneFromItsFirstFrame) {
  auto* hint = Make(false);
  ASSERT_FALSE(tutorial->IsActionExit);
  EXPECT_FALSE(hint->gameObject()->activeSelf());
}

TEST_F(CageHintTest, TheCageArrivingStartsTheStepAndTheHintGoesTwoSecondsLater) {
  auto* hint = Make(true);
  ASSERT_TRUE(tutorial->IsActionExit);
  ASSERT_TRUE(hint->gameObject()->activeSelf());
  auto* stranger = Create("Crate")->AddComponent<engine::BoxCollider>();
  // This call must not use up the hint: the cage arriving afterwards still has to start the step.
  hint->OnTriggerEnter(stranger);
  EXPECT_EQ(FtueStarts("ActionExit"), 0) << "only the cage (tag Finish) counts";
  hint->OnTriggerEnter(Cage());
  EXPECT_EQ(FtueStarts("ActionExit"), 1);
  RunFor(1.9);
  EXPECT_TRUE(hint->gameObject()->activeSelf());
  // Together 2.05 s after the cage arrived, just past the two seconds.
  RunFor(0.15);
  EXPECT_FALSE(hint->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
