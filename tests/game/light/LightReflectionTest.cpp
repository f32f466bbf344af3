// The reflect-and-draw beam, the mirrors and their hold, the lock mark's finale, and the statue
// plates with the wheel-car pulley.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Movement/PullyRotatorController.h"
#include "game/Puzzles/Light/LightBeamPlateSheetTrigger.h"
#include "game/Puzzles/Light/LightBeamPuzzleHandler.h"
#include "game/Puzzles/Light/LightReflection.h"
#include "game/Puzzles/Light/MainLaserMirrorHandler.h"
#include "game/Puzzles/Light/MirrorController.h"
#include "game/Puzzles/Light/MirrorTriggerHandler.h"
#include "game/Puzzles/Light/StatuePlateHandler.h"
#include "game/Puzzles/Light/WheelCarHandler.h"
#include "tests/game/light/LightWorld.h"

namespace game {
namespace {

class BeamTest : public LightWorld {};

// A wall across +Z at z = 5 (its face at 4.5), tagged per case.
struct TagCase {
  const char* tag;
  size_t points;  // emitter + segments drawn
};

TEST_F(BeamTest, WhatAWallsTagDoesToTheBeam) {
  // An untagged wall and a Box reflect, giving the emitter, the hit and the end of the way back.
  // Enviorment and Player stop the beam at the hit, so two points remain. The tag is compared as
  // spelled here.
  for (const TagCase& c : {TagCase{"", 3}, TagCase{"Enviorment", 2}, TagCase{"Player", 2}, TagCase{"Box", 3}}) {
    SCOPED_TRACE(c.tag);
    auto* wall = Wall({0.f, 0.f, 5.f}, {4.f, 4.f, 1.f}, c.tag);
    auto* beam = Emitter<LightReflection>({0.f, 0.f, 0.f}, 0.f, 4, 20.f);
    // Start and Trace are called by hand, so one trace is examined without running a frame.
    beam->Start();
    beam->Trace();
    const auto& p = Points(beam);
    ASSERT_EQ(p.size(), c.points);
    ExpectNear(p[1], {0.f, 0.f, 4.5f});
    // Straight back the way it came, with what the hit left of the budget.
    if (c.points == 3) ExpectNear(p[2], {0.f, 0.f, 4.5f - 15.5f});
    // Both go at once, since the next case builds a wall and an emitter in the same places.
    engine::Object::DestroyImmediate(wall);
    engine::Object::DestroyImmediate(beam->gameObject());
  }
}

TEST_F(BeamTest, AMissIsOneSegmentOfTheWholeLength) {
  auto* beam = Emitter<LightReflection>({1.f, 0.f, 0.f}, 90.f, 3, 12.f);
  beam->Start();
  beam->Trace();
  ASSERT_EQ(Points(beam).size(), 2u);
  // Yaw 90 faces +X, so the end lies at 1 + 12 = 13. The reflections left over add no points after
  // a miss.
  ExpectNear(Points(beam)[1], {13.f, 0.f, 0.f});
}

TEST_F(BeamTest, ReflectionsCapTheSegmentsAndZeroLeavesTheEmitterAlone) {
  // Two walls facing each other: the beam bounces between them until its budget of queries ends.
  Wall({0.f, 0.f, 3.f}, {4.f, 4.f, 1.f});
  // The inner faces are at 2.5 and -2.5. The path is 2.5 + 5 + 5 = 12.5 long, far below the length
  // of 1000, so the count of reflections is what ends it, on the +Z wall.
  Wall({0.f, 0.f, -3.f}, {4.f, 4.f, 1.f});
  auto* capped = Emitter<LightReflection>({0.f, 0.f, 0.f}, 0.f, 3, 1000.f);
  capped->Start();
  capped->Trace();
  const auto& p = Points(capped);
  ASSERT_EQ(p.size(), 4u) << "three queries, three hits, budget left over";
  ExpectNear(p[3], {0.f, 0.f, 2.5f});

  // At height 1 the walls, which reach up to 2, are still in front of this emitter. The single
  // point therefore comes from the zero and not from a miss.
  auto* none = Emitter<LightReflection>({0.f, 1.f, 0.f}, 0.f, 0, 1000.f);
  none->Start();
  none->Trace();
  ASSERT_EQ(Points(none).size(), 1u);
  ExpectNear(Points(none)[0], {0.f, 1.f, 0.f});
}

TEST_F(BeamTest, TheLockMarkActsOnceAndFreezesTheBeam) {
  auto* mark = Wall({0.f, 0.f, 5.f}, {2.f, 2.f, 1.f}, "LevelLock");
  auto* finale = mark->AddComponent<MainLaserMirrorHandler>();
  finale->beamEmit = Create("BeamEmit");
  auto* beam = Emitter<LightReflection>({0.f, 0.f, 0.f}, 0.f, 2, 20.f);
  // A normal frame does the tracing here, because the freeze concerns what later frames do.
  Step();
  EXPECT_TRUE(beam->isHitOnMark);
  // This is a copy, so later changes to the beam's own points would show up in the comparison.
  const auto frozen = Points(beam);
  // Turned by 40 degrees, a fresh trace would be about 3.8 to the side at the mark's face, whose
  // half width is 1. Unchanged points thus mean that no new trace was drawn.
  beam->transform()->SetEulerAngles({0.f, 40.f, 0.f});
  Step(3);
  EXPECT_EQ(Points(beam), frozen) << "the polyline keeps the frame that hit the mark";
  // The finale: the level's exit 6.7 s after the hit, once.
  RunFor(6.6);
  // The three steps and 6.6 s still fall short of 6.7; the next 0.2 s goes past it.
  EXPECT_FALSE(exit->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_FALSE(finale->beamEmit->activeSelf());
}

TEST_F(BeamTest, APlateCountsOnceAndItsShotEndsAnEngagedPulleyAtFourSeconds) {
  auto* counter = Create("Counter")->AddComponent<LightBeamPuzzleHandler>();
  // One light is enough here, so a single plate hit brings the counter to its total and switches
  // the ray's emit point off.
  counter->MaxLightsToEmit = 1;
  counter->rayEmitPoint = Create("RayEmit");
  auto* plateObject = Wall({0.f, 0.f, 5.f}, {2.f, 2.f, 1.f}, "Mirror", 0.f, "Plate");
  auto* plate = plateObject->AddComponent<StatuePlateHandler>();
  plate->lightBeamPuzzleHandler = counter;
  plate->virtualCamera = Create("PlateCam");
  plate->virtualCamera->SetActive(false);
  auto* car = Create("Car");
  auto* wheel = car->AddComponent<WheelCarHandler>();
  auto* pulleyObject = Create("Pulley");
  pulleyObject->AddComponent<PullyRotatorController>()->_playerSelection = PlayerPerformTriggerAction::Player_2;
  wheel->RotatorObject.emplace_back(pulleyObject);
  // The car is marked as engaged before the hit, which is the state this test covers.
  wheel->isCarEngage = true;
  plate->wheelCars.emplace_back(car);

  auto* beam = Emitter<LightReflection>({0.f, 0.f, 0.f}, 0.f, 3, 30.f);
  // The first hit is counted; the further frames show that the count stays at 1 while the beam
  // still points at the plate.
  Step(3);
  EXPECT_EQ(counter->LightEmitCount, 1) << "the plate's collider goes off: the beam passes it after";
  EXPECT_TRUE(plate->virtualCamera->activeSelf());
  // The two points are the emitter and the end of the full length, which is how a miss is drawn.
  EXPECT_EQ(Points(beam).size(), 2u) << "with the plate off, the beam meets nothing";
  RunFor(3.9);
  // Just under four seconds after the hit the pulley is still there. The next 0.2 s crosses the
  // mark, and the pulley and the plate's camera are both off by then.
  EXPECT_TRUE(pulleyObject->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(pulleyObject->activeSelf());
  EXPECT_FALSE(plate->virtualCamera->activeSelf());
  EXPECT_FALSE(counter->rayEmitPoint->activeSelf()) << "all lights emitted";
}

TEST_F(BeamTest, TheInteractionShotHidesTheShaftMeshThenTheShaft) {
  auto* counter = Create("Counter")->AddComponent<LightBeamPuzzleHandler>();
  counter->UseAsInteraction = true;
  counter->MaxLightsToEmit = 1;
  // The count is set to its maximum by hand, so the check finds the total reached without a beam
  // or a plate.
  counter->LightEmitCount = 1;
  counter->lightBeamObject = Create("Shaft");
  auto* mesh = counter->lightBeamObject->AddComponent<engine::MeshRenderer>();
  counter->CheckLightBeamEmitterCount();
  RunFor(3.65);
  // The times add up from the check: the mesh goes between 3.65 and 3.75 s, and the whole shaft
  // between 6.65 and 6.75 s, three seconds later. Hiding the mesh first leaves the object active
  // for the rest of the shot.
  EXPECT_TRUE(mesh->enabled());
  RunFor(0.1);
  EXPECT_FALSE(mesh->enabled());
  RunFor(2.9);
  EXPECT_TRUE(counter->lightBeamObject->activeSelf());
  RunFor(0.1);
  EXPECT_FALSE(counter->lightBeamObject->activeSelf());
}

class SheetTest : public LightWorld {
 protected:
  SheetTest() {
    counter = Create("Counter")->AddComponent<LightBeamPuzzleHandler>();
    // The total matches the two sheets, so both have to be pushed.
    counter->MaxStatueToBreak = 2;
    // The loop runs over the addresses of the two members, so it fills the members and not copies
    // of the pointers.
    for (auto** s : {&first, &second}) {
      *s = Create("Sheet")->AddComponent<LightBeamPlateSheetTrigger>();
      (*s)->lightBeamPuzzleHandler = counter;
    }
    statue = Create("Statue")->AddComponent<engine::Rigidbody>();
    // Kinematic holds the statue upright; the push is seen to work when this is switched off.
    statue->SetIsKinematic(true);
    first->statueRigidbody.emplace_back(statue);
  }
  LightBeamPuzzleHandler* counter = nullptr;
  LightBeamPlateSheetTrigger *first = nullptr, *second = nullptr;
  engine::Rigidbody* statue = nullptr;
};

TEST_F(SheetTest, TwoPushesAtOnceBothCountAndTheLastCheckSeesTheTotal) {
  first->PerformAction(p1);
  second->PerformAction(p2);
  // No time has passed yet, so each push counts as it begins. Counting at the end would let the
  // first sequence check a total that lacks the second push.
  EXPECT_EQ(counter->StatueBreakCount, 2);
  EXPECT_FALSE(players->player1Data.input->horizontalInput().useInput) << "the push locks the player's inputs";
  RunFor(3.6);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // The statue is handed to physics, which then makes it fall.
  EXPECT_FALSE(statue->isKinematic());
  EXPECT_TRUE(players->player1Data.input->horizontalInput().useInput);
  EXPECT_TRUE(Logged("Puzzle Completion"));
}

TEST_F(SheetTest, WithoutAPlayerOnlyTheSheetFalls) {
  auto* sheetObject = first->gameObject();
  // The push spot is set well away from the sheet. If the walk to it were applied to the sheet for
  // lack of a player, the last check would find the sheet at (5, 0, 5).
  first->playerTransform = Create("PushSpot")->transform();
  first->playerTransform->SetPosition({5.f, 0.f, 5.f});
  // Called directly and not through PerformAction, so no player has been recorded for the push.
  first->DoActionA();
  RunFor(3.6);
  EXPECT_EQ(counter->StatueBreakCount, 1);
  EXPECT_FALSE(sheetObject->activeSelf());
  EXPECT_FALSE(statue->isKinematic());
  ExpectNear(sheetObject->transform()->position(), {0.f, 0.f, 0.f});  // no walk-on for the sheet itself
}

// Pairs a mirror that turns with the handle that hands it to a player, and gives the player a
// camera offset different from the handle's so that swapping and restoring can be told apart.
class MirrorTest : public LightWorld {
 protected:
  MirrorTest() {
    auto* mirrorObject = Create("Mirror");
    mirror = mirrorObject->AddComponent<MirrorController>();
    mirror->minRotationAngle = 0.f;
    mirror->maxRotationAngle = 30.f;
    // At full deflection the range of 30 degrees takes half a second.
    mirror->rotationSpeed = 60.f;
    // The mirror starts disabled, as the handle is what enables it; tests that drive it directly
    // enable it themselves.
    mirror->SetEnabled(false);
    auto* handleObject = Create("Handle");
    handleObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    handle = handleObject->AddComponent<MirrorTriggerHandler>();
    handle->mirrorHandler = mirror;
    // The index becomes the end of the milestone's name, Mirror2.
    handle->_mirrorIndex = 2;
    handle->_currentCameraOffset = {3.f, 4.f};
    handle->playerTransformPosition = Create("Stand")->transform();
    handle->playerTransformPosition->SetPosition({2.f, 0.f, 1.f});
    players->player1Data.CameraOffset = {1.f, 1.f};
  }
  float Angle() const { return mirror->currentRotationAngle; }

  MirrorController* mirror = nullptr;
  MirrorTriggerHandler* handle = nullptr;
};

TEST_F(MirrorTest, TheHoldHandsTheMirrorOverAndTheButtonReleasesIt) {
  handle->PerformAction(p1);
  EXPECT_FALSE(players->player1Data.input->horizontalInput().useInput);
  EXPECT_TRUE(players->player1Data.controller->enabled()) << "the controller stays on";
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Action);
  // By now the player has been brought to the stand at (2, 0, 1) and the mirror has been handed
  // over.
  RunFor(0.65);
  EXPECT_TRUE(mirror->enabled());
  EXPECT_TRUE(ActionShown());
  EXPECT_NEAR(p1->transform()->position().x, 2.f, 1e-3f);
  EXPECT_NEAR(p1->transform()->position().z, 1.f, 1e-3f);
  EXPECT_EQ(Milestones("Level_4_Objective_1_Mirror2"), 1);
  // The handle's offset applies during the hold; the player's own value of 1 must come back on
  // release.
  EXPECT_FLOAT_EQ(players->player1Data.CameraOffset.x, 3.f);

  Press();
  RunFor(0.25);
  EXPECT_FALSE(mirror->enabled());
  EXPECT_FALSE(ActionShown());
  EXPECT_TRUE(players->player1Data.input->horizontalInput().useInput);
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Free);
  EXPECT_FLOAT_EQ(players->player1Data.CameraOffset.x, 1.f);
}

TEST_F(MirrorTest, ItTurnsOnlyUnderItsPlayerAndWithinItsLimits) {
  mirror->SetEnabled(true);
  engine::Input::SetAxis("Horizontal", 1.f);
  RunFor(0.6);  // the stick reaches full deflection
  EXPECT_GT(Angle(), 10.f);
  // 0.6 s at full speed would be 36 degrees and hit the limit. The stick needs time to build up,
  // which keeps the angle below 30.
  EXPECT_LT(Angle(), 30.f);
  EXPECT_TRUE(Sounds("Mirror Rotate"));
  EXPECT_FLOAT_EQ(audio->GetSource(AudioSourceType::Sound)->volume(), 0.15f);
  EXPECT_FLOAT_EQ(audio->GetSource(AudioSourceType::Sound)->pitch(), 0.59f);

  // The axis is still fully pushed, so an unchanged angle is due to the switch of player.
  Control(p2);
  const float held = Angle();
  RunFor(0.25);
  EXPECT_FLOAT_EQ(Angle(), held) << "player 2 is controlled: the mirror does not react";

  Control(p1);
  // Two seconds at 60 degrees a second is far more than the range, so the angle must stop at 30.
  // The transform is checked as well as the stored angle, since the two could drift apart at the
  // limit.
  RunFor(2.0);
  EXPECT_FLOAT_EQ(Angle(), 30.f);
  EXPECT_NEAR(mirror->transform()->localEulerAngles().y, 30.f, 1e-3f) << "pushing past the limit turns nothing";

  // Slightly below full deflection already counts as partial, and one frame is enough to end the
  // sound.
  engine::Input::SetAxis("Horizontal", 0.99f);
  Step();
  EXPECT_FALSE(Sounds("Mirror Rotate")) << "a partial deflection stops the Sound source";
}

TEST_F(MirrorTest, TheFinaleReleasesEveryHandleAlsoOnesNobodyHeld) {
  auto* mark = Wall({0.f, 0.f, 5.f}, {2.f, 2.f, 1.f}, "LevelLock");
  auto* finale = mark->AddComponent<MainLaserMirrorHandler>();
  finale->LastMirror.emplace_back(handle);
  // Locked by hand, because no hold has taken place and the release would otherwise have nothing
  // to show.
  players->player1Data.input->horizontalInput().useInput = false;
  // The finale is started directly, without a beam hitting the mark.
  finale->StartCoroutine(finale->DoAction());
  RunFor(0.3);
  EXPECT_TRUE(players->player1Data.input->horizontalInput().useInput) << "player 1's inputs come back";
  // A handle that was not held has no saved offset to give back, so the player's value of 1 must
  // be left alone.
  EXPECT_FLOAT_EQ(players->player1Data.CameraOffset.x, 1.f) << "no offset restored for an unheld mirror";
  EXPECT_FALSE(handle->GetComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
}  // namespace game
