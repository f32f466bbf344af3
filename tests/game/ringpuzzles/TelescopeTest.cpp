// Telescopes: aiming with the pad's held buttons, the beam lighting receivers, and completion only
// while every activated receiver is being hit.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/Puzzles/Light/LightRecieverHandler.h"
#include "game/Puzzles/Light/TelescopeLightSource.h"
#include "game/Puzzles/Light/TelescopePuzzleHandler.h"
#include "game/Puzzles/Light/TelescopeTriggerHandler.h"
#include "tests/game/ringpuzzles/RingWorld.h"

namespace game {
namespace {

// One telescope at the origin faces two receivers, one activated and one not. The beam leaves
// along +x when unturned and meets `ahead` at (5, 0, 0); a turn of 90 degrees about y points it
// along -z, at `aside` at (0, 0, -5).
class TelescopeTest : public RingWorld {
 protected:
  TelescopeTest() {
    puzzle = Create("Telescopes")->AddComponent<TelescopePuzzleHandler>();
    auto* scope = Create("Telescope");
    scope->AddComponent<engine::LineRenderer>();
    light = scope->AddComponent<TelescopeLightSource>();
    light->rayEmitPoint = scope->transform();
    auto* place = Create("TelescopePlace");
    place->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    trigger = place->AddComponent<TelescopeTriggerHandler>();
    trigger->telescopeLightSource = light;
    trigger->virtualCamera = Create("TelescopeCamera");
    trigger->virtualCamera->SetActive(false);
    puzzle->triggers = {trigger};
    ahead = Receiver("Ahead", engine::Vector3(5, 0, 0), true);
    aside = Receiver("Aside", engine::Vector3(0, 0, -5), false);  // right of a quarter turn
    puzzle->receivers = {ahead, aside};
    Step();
  }
  // Builds a receiver the beam can find and light: a tag and a collider for the ray, and a mesh
  // with a material whose emission shows the glow. `activated` decides whether the puzzle waits
  // for it.
  LightRecieverHandler* Receiver(const char* name, engine::Vector3 at, bool activated) {
    auto* go = Create(name);
    go->SetTag("LightReceiver");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>();
    auto* mesh = go->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(engine::Material::Create("Standard"));
    auto* r = go->AddComponent<LightRecieverHandler>();
    r->meshRenderer = {mesh};
    r->isActivated = activated;
    return r;
  }

  static engine::Color GlowOf(LightRecieverHandler* r) {
    return r->meshRenderer[0]->material()->GetColor("_EmissionColor");
  }

  TelescopePuzzleHandler* puzzle = nullptr;
  TelescopeLightSource* light = nullptr;
  TelescopeTriggerHandler* trigger = nullptr;
  LightRecieverHandler* ahead = nullptr;
  LightRecieverHandler* aside = nullptr;
};

TEST_F(TelescopeTest, UsingATelescopeLightsItsBeamAndTheReceiverItMeetsCompletesThePuzzle) {
  trigger->PerformAction(p1);
  EXPECT_EQ(screen->currentStateName, GameplayUIEnum::signMatchUIPanel);
  EXPECT_FALSE(pad->isChangeListner);
  EXPECT_TRUE(pad->telescopeViewImg->activeSelf());
  EXPECT_TRUE(trigger->virtualCamera->activeSelf());
  // Turned before the beam comes on, which happens within the next 1.05 s; otherwise the first ray
  // would meet the activated receiver and finish the puzzle too early.
  light->transform()->SetEulerAngles(engine::Vector3(0, 90, 0));  // aside of the activated one
  RunFor(1.05);
  EXPECT_TRUE(light->isEmitting);
  Step(3);
  EXPECT_FALSE(puzzle->puzzleComplete) << "an inactive receiver lit alone completes nothing";
  EXPECT_EQ(light->lastHighlighted.Get(), aside);

  // Back to no turn, so the beam leaves `aside` and meets `ahead`, the one activated receiver, and
  // that is enough.
  light->transform()->SetEulerAngles(engine::Vector3(0, 0, 0));
  Step(2);
  EXPECT_TRUE(puzzle->puzzleComplete);
  EXPECT_TRUE(LoggedPart("All active receivers are being hit! Puzzle Complete!"));
  EXPECT_FALSE(light->enabled());
  EXPECT_FALSE(trigger->virtualCamera->activeSelf());
  // The beam no longer rests on `aside` and it is not activated, so its glow can only come from
  // the completion.
  EXPECT_EQ(GlowOf(aside), aside->highlightedEmission * aside->intensity) << "all receivers glow";
}

TEST_F(TelescopeTest, AReceiverCountsOnlyIfHitSinceTheLastCheck) {
  // With both activated, the single beam can never satisfy the puzzle, as it meets one of them at
  // a time.
  aside->isActivated = true;
  // Switches the beam on directly, without the pad and the second of waiting that entering through
  // the trigger takes.
  light->EmitRaycast(true);
  Step(3);  // on the one ahead
  EXPECT_FALSE(puzzle->puzzleComplete);
  light->transform()->SetEulerAngles(engine::Vector3(0, 90, 0));
  // If hits added up, the earlier one on `ahead` and this one on `aside` would together complete
  // the puzzle.
  Step(3);  // on the one aside: the first hit has been forgotten
  EXPECT_FALSE(puzzle->puzzleComplete);
  EXPECT_FALSE(ahead->isHit);
}

TEST_F(TelescopeTest, AllInactiveReceiversCompleteAtTheFirstCheck) {
  // With no receiver activated, "every activated receiver is hit" holds for an empty set, so no
  // beam is needed.
  ahead->isActivated = false;
  Step();
  EXPECT_TRUE(puzzle->puzzleComplete);
}

TEST_F(TelescopeTest, ThePadsHeldButtonsAimAndLeavingKeepsTheBeam) {
  ahead->transform()->SetPosition(engine::Vector3(50, 0, 0));  // out of reach: the puzzle stays open
  trigger->PerformAction(p1);
  RunFor(1.05);
  Down(pad->clockWiseButton.Get());
  RunFor(1.0);
  Up(pad->clockWiseButton.Get());
  // One second of holding turns the telescope from 0 to about 50 degrees. The tolerance of 1.5
  // degrees equals 0.03 s of turning, which absorbs the frames at either end of the hold.
  EXPECT_NEAR(light->transform()->eulerAngles().y, 50.f, 1.5f);
  Down(upTrigger);
  Step();
  EXPECT_FLOAT_EQ(light->verticalInput, 1.f);
  Up(upTrigger);
  // The pad's action button leaves the telescope: the camera and the view image go off while the
  // beam stays.
  Click(padAction);
  Step(2);
  EXPECT_FALSE(trigger->virtualCamera->activeSelf());
  EXPECT_FALSE(pad->telescopeViewImg->activeSelf());
  EXPECT_TRUE(light->isEmitting) << "the beam stays on";
  trigger->PerformAction(p1);
  RunFor(1.05);
  // One binding adds two entries. Without emptying them first, this second entry would leave four,
  // and each press would act twice.
  EXPECT_EQ(pad->clockWiseButton->triggers.size(), 2u) << "entries emptied before each binding";
}

}  // namespace
}  // namespace game
