// The hammer's work: tiles whose pieces fall in order, and crystals smashed from the hammer button.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/Gameplay/UI/Player1UI.h"
#include "game/Gameplay/UI/ImageFader.h"
#include "game/Puzzles/Mechanical/BreakableWallTrigger.h"
#include "game/Puzzles/Mechanical/HammerBreakTrigger.h"
#include "game/Puzzles/Mechanical/SmashTriggerHandler.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// Checks what the hammer does to three kinds of puzzle object: a tile that drops its pieces,
// crystals that shatter after a button press, and a wall that offers the hammer button. The base
// fixture supplies the tagged collider the tile reacts to; the smash fixture adds a HUD, a popup
// and a crystal volume, and the wall tests reuse that HUD. Handlers are called directly, then time
// is stepped and the scene read back. The button's listener count links the smash tests: the
// handler adds one listener and must leave the HUD's own in place.
class HammerTest : public PuzzleWorld {
 protected:
  engine::Collider* Hammer() {
    auto* go = Create("Hammer");
    go->SetTag("hammer");
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    return box;
  }
};

TEST_F(HammerTest, TenPiecesFallInOrderAndTheTileGoesBetweenATenthAndFourTenthsAfterTheBlow) {
  auto* tileObject = Create("Tile");
  auto* tile = tileObject->AddComponent<HammerBreakTrigger>();
  tile->TileCollider = tileObject->AddComponent<engine::BoxCollider>();
  std::vector<engine::Rigidbody*> pieces;
  for (int i = 0; i < 10; ++i) {
    auto* piece = Create("Piece" + std::to_string(i), tileObject->transform());
    piece->transform()->SetLocalPosition({0.3f * static_cast<float>(i), 3.f, 0.f});
    auto* body = piece->AddComponent<engine::Rigidbody>();
    // A kinematic body hangs still, so a piece counts as fallen once the tile has cleared this
    // flag.
    body->SetIsKinematic(true);
    pieces.push_back(body);
    tile->BrokenPieces.emplace_back(body);
  }
  auto* other = Create("Stick")->AddComponent<engine::BoxCollider>();
  tile->OnTriggerEnter(other);
  EXPECT_TRUE(pieces[0]->isKinematic()) << "only the hammer breaks it";

  const double start = engine::Time::timeAsDouble();
  tile->OnTriggerEnter(Hammer());
  // -1 marks a piece not seen falling yet, so an entry is written once, with the first time its
  // flag is found cleared.
  std::vector<double> fell(10, -1.0);
  double tileGone = -1.0;
  // The state is sampled between steps, so a recorded time is exact only to within one step.
  while (engine::Time::timeAsDouble() - start < 1.0) {
    for (size_t i = 0; i < pieces.size(); ++i)
      if (fell[i] < 0 && !pieces[i]->isKinematic()) fell[i] = engine::Time::timeAsDouble() - start;
    if (tileGone < 0 && !tile->TileCollider->enabled()) tileGone = engine::Time::timeAsDouble() - start;
    Step();
  }
  for (size_t i = 1; i < fell.size(); ++i) {
    ASSERT_GE(fell[i], 0.0) << "piece " << i;
    // The comparison is strict: two pieces let go in the same step would record equal times and
    // fail.
    EXPECT_GT(fell[i], fell[i - 1]) << "piece " << i << " falls after piece " << i - 1;
  }
  EXPECT_GE(tileGone, 0.1);
  // The extra 1/60 s allows for the sampling, which sees the collider off only after the step that
  // switched it.
  EXPECT_LE(tileGone, 0.4 + 1.0 / 60);
}

// Adds a button whose fixture listener stands for the HUD's swing, so the swings counter shows
// whether a press still reaches the HUD while the smash handler adds and removes its own listener.
class SmashTest : public HammerTest {
 protected:
  SmashTest() {
    auto* hud = Create("Player1UI");
    ui = hud->AddComponent<Player1UI>();
    auto* buttonObject = Create("HammerButton", hud->transform());
    hammerButton = buttonObject->AddComponent<engine::Button>();
    ui->HammerButton = buttonObject;
    screen->player1_UIControl = ui;
    auto* popupObject = Create("Popup");
    screen->popupPanel = popupObject->AddComponent<PopupPanel>();
    // Hidden at first, so that finding it active later shows that entering the volume opened it.
    popupObject->SetActive(false);
    // The HUD's own handler on the button: the swing.
    hammerButton->onClick.AddListener([this] { ++swings; });

    auto* go = Create("Crystals");
    go->transform()->SetPosition({0.f, 0.f, 5.f});
    volume = go->AddComponent<engine::BoxCollider>();
    volume->SetIsTrigger(true);
    crystal = Create("Crystal", go->transform());
    particlesObject = Create("Shatter");
    particles = particlesObject->AddComponent<engine::ParticleSystem>();
    // Stopped and emptied, so that isPlaying after the press points to the smash and not to the
    // set-up.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    smash = go->AddComponent<SmashTriggerHandler>();
    smash->IndicatorObject = Create("Indicator");
    smash->ObjectsToDisable.emplace_back(crystal);
    smash->ParticleSystems.emplace_back(particles);
    Step();
    // Level with the crystals in z: from (3, 0, 5) to (0, 0, 5) the direction is (-1, 0, 0), the
    // forward vector the press test expects.
    p1->transform()->SetPosition({3.f, 0.f, 5.f});
    own = hammerButton->onClick.listenerCount();  // the HUD's own handlers, the swing among them
  }
  void Click() { hammerButton->onClick.Invoke(); }

  Player1UI* ui = nullptr;
  engine::Button* hammerButton = nullptr;
  engine::BoxCollider* volume = nullptr;
  engine::GameObject* crystal = nullptr;
  engine::GameObject* particlesObject = nullptr;
  engine::ParticleSystem* particles = nullptr;
  SmashTriggerHandler* smash = nullptr;
  int swings = 0;
  int own = 0;
};

TEST_F(SmashTest, EnteringAndLeavingLeavesTheButtonsOwnHandlerAlone) {
  EXPECT_EQ(smash->actionButton.Get(), hammerButton) << "taken from player 1's HUD when enabled";
  smash->PerformAction(p1);
  EXPECT_EQ(hammerButton->onClick.listenerCount(), own + 1);
  smash->PerformActionOnExit(p1);
  EXPECT_EQ(hammerButton->onClick.listenerCount(), own);
  EXPECT_FALSE(smash->currentPlayer);
  Click();
  EXPECT_EQ(swings, 1);
  // Longer than the 1.5 s between press and shatter, so a smash started by this click would have
  // shown by now.
  RunFor(2.0);
  EXPECT_TRUE(crystal->activeSelf()) << "a press after leaving smashes nothing";
}

TEST_F(SmashTest, APressTurnsHerToTheCrystalsAndTheyShatterOneAndAHalfSecondsLater) {
  smash->PerformAction(p1);
  EXPECT_TRUE(screen->popupPanel->gameObject()->activeSelf()) << "the smash popup while the ability is new";
  Click();
  EXPECT_EQ(swings, 1) << "the swing is the HUD's own handler";
  EXPECT_FALSE(smash->IndicatorObject->activeSelf());
  EXPECT_FALSE(volume->enabled());
  // The press takes the smash listener off again, so another click during the wait would run the
  // HUD's handlers alone.
  EXPECT_EQ(hammerButton->onClick.listenerCount(), own);
  engine::Vector3 forward = p1->transform()->forward();
  EXPECT_NEAR(forward.x, -1.f, 1e-4f);
  EXPECT_NEAR(forward.y, 0.f, 1e-4f);
  RunFor(1.4);
  EXPECT_TRUE(crystal->activeSelf());
  // 1.4 + 0.15 = 1.55 s, just past the 1.5 s wait that was still running at the check before.
  RunFor(0.15);
  EXPECT_FALSE(crystal->activeSelf());
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_FALSE(smash->gameObject()->activeSelf());
  EXPECT_FALSE(screen->popupPanel->gameObject()->activeSelf());
}

TEST_F(SmashTest, WithoutAButtonItWarnsAndTakesTheHammerButton) {
  // Drops the reference taken on enabling, so that one call has to warn, find the button again and
  // add the listener.
  smash->actionButton = {};
  smash->PerformAction(p1);
  EXPECT_TRUE(Logged("[SmashTriggerHandler] UI Button not assigned."));
  EXPECT_EQ(smash->actionButton.Get(), hammerButton);
  EXPECT_EQ(hammerButton->onClick.listenerCount(), own + 1);
}

struct WallCase {
  WallActionState state;
  const char* swing;  // after a swing name "Before" was set
};

// Each row runs on a newly built fixture, so a swing name set by one row cannot leak into the
// next.
class WallTable : public SmashTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallTable, TheWallShowsTheHammerButtonAndChoosesTheSwing) {
  auto* go = Create("WallFront");
  go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* wall = go->AddComponent<BreakableWallTrigger>();
  wall->definedState = GetParam().state;
  // A marker that neither wall state writes: finding it afterwards means the wall left the swing
  // alone, as the None row expects.
  ui->HammerSmash = "Before";
  ui->HammerButton->SetActive(false);
  p1->SetTag("Player");
  auto* body = p1->GetComponent<engine::Collider>();
  ASSERT_NE(body, nullptr);
  wall->OnTriggerEnter(body);
  EXPECT_TRUE(ui->HammerButton->activeSelf());
  EXPECT_EQ(ui->HammerSmash, GetParam().swing);
  wall->OnTriggerExit(body);
  EXPECT_FALSE(ui->HammerButton->activeSelf());
  EXPECT_EQ(ui->HammerSmash, GetParam().swing) << "the swing stays as last set";
}

INSTANTIATE_TEST_SUITE_P(Cases, WallTable,
                         ::testing::Values(WallCase{WallActionState::BreakWallDown, "HammerDraw"},
                                           WallCase{WallActionState::BreakWallFront, "HammerDrawFront"},
                                           WallCase{WallActionState::None, "Before"}));

TEST_F(SmashTest, OnlyAPlayerShowsTheHammerButton) {
  auto* wall = Create("Wall")->AddComponent<BreakableWallTrigger>();
  ui->HammerButton->SetActive(false);
  // The crate is given no Player tag, unlike the body in the table test, so its contact must leave
  // the hidden button hidden.
  auto* crate = Create("Crate")->AddComponent<engine::BoxCollider>();
  wall->OnTriggerEnter(crate);
  EXPECT_FALSE(ui->HammerButton->activeSelf());
}

}  // namespace
}  // namespace game
