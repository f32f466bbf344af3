// Carry and place: the lift's timing, the drop points a detector offers, a plate drop, an item
// destroyed mid-drop; the light pickable item.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/character/CharacterMotor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Movement/CandleDetectorHandler.h"
#include "game/Movement/PickableItemTrigger.h"
#include "game/Movement/PickupDropTriggerHandler.h"
#include "game/Movement/vPushActionController.h"
#include "game/Puzzles/Mechanical/StoneHandler.h"
#include "game/Puzzles/Mechanical/StoneHolderDetector.h"
#include "game/Puzzles/Mechanical/WeightBalancingHandler.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// The carrier's animator has a looping Idle as its default state and a BlockPick of 0.8 seconds.
// The state's name has to match what the lift plays, since the lift's own log line names
// BlockPick.
constexpr const char* kCarrier = R"({
  "parameters": [{"name": "InputVertical", "type": "Float"}, {"name": "InputMagnitude", "type": "Float"}],
  "layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true}, {"name": "BlockPick", "length": 0.8}]}]})";

// The fixture keeps the carried item and its handler apart. The body sits on the item at the root,
// while the box and the handler sit on its child Grip, so a lift has to move the parent of the
// object that was touched. A test enters the box through player one's handler, presses, lets the
// lift run out, then drops by a second press or through the saved action, and reads the result
// from the item's parent and position.
class CarryTest : public PuzzleWorld {
 protected:
  CarryTest() {
    p1->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::FromText(kCarrier, "Carrier"));
    push = p1->AddComponent<vPushActionController>();
    push->stoneTransform = Create("Hands", p1->transform())->transform();
    push->stoneTransform->SetLocalPosition({0.f, 1.f, 0.5f});
    item = Create("Candle");
    item->transform()->SetPosition({0.f, 0.f, 2.f});
    body = item->AddComponent<engine::Rigidbody>();
    // A kinematic body is not moved by forces, so the item stays where the handler puts it and
    // positions can be compared to a thousandth.
    body->SetIsKinematic(true);
    auto* grip = Create("Grip", item->transform());
    box = grip->AddComponent<engine::BoxCollider>();
    carry = grip->AddComponent<PickupDropTriggerHandler>();
    carry->boxCollider = box;
    carry->rigid = body;
    carry->_targetPoint = Create("DefaultDrop")->transform();
    // The default drop point lies away from the item's start at z = 2, so an item found here must
    // have been moved by the drop.
    carry->_targetPoint->SetPosition({3.f, 0.f, 0.f});
    // The first frame runs after all the references above are set. A test that adds more objects
    // takes a further step of its own before it picks anything up.
    Step();
  }

  // Contact is made by calling player one's handler directly, with no walking and no overlap. It
  // returns while the lift is still running, so a caller has to let 1.8 seconds pass before a
  // press can mean a drop.
  void PickUp() {
    h1->OnTriggerEnter(box);
    Press();
  }
  // A press of the drop button, once it shows.
  void DropWhenShown() {
    // The wait of up to 3 seconds covers the 1.8 second lift. A failed ASSERT here leaves only
    // this helper, and the calling test carries on.
    ASSERT_TRUE(RunUntil([&] { return ActionShown(); }, 3.0));
    Press();
  }

  vPushActionController* push = nullptr;
  engine::GameObject* item = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::BoxCollider* box = nullptr;
  PickupDropTriggerHandler* carry = nullptr;
};

TEST_F(CarryTest, TheLiftTakesOnePointEightSecondsAndPressesMeanwhileDoNothing) {
  PickUp();
  EXPECT_TRUE(box->isTrigger());
  EXPECT_TRUE(AppConstant::IsTriggered);
  EXPECT_FALSE(ActionShown());
  EXPECT_FALSE(switchButton->interactable());
  carry->PerformAction(p1);  // a second press while the lift runs
  // The two runs bracket the lift's length: the button is still hidden after 1.7 seconds and shown
  // after 1.85.
  RunFor(1.7);
  EXPECT_FALSE(ActionShown());
  RunFor(0.15);
  EXPECT_TRUE(ActionShown());
  // The item itself hangs from the hands, not the grip that carries the handler.
  EXPECT_EQ(item->transform()->parent(), push->stoneTransform.Get());
  EXPECT_TRUE(Logged("PerformPickup reparented to: Hands"));
  EXPECT_TRUE(p1->GetComponent<engine::CharacterMotor>()->walkByDefault());
  // Jumping is off for as long as the item is carried; the end of a drop has to give it back.
  EXPECT_FALSE(p1->GetComponent<engine::CharacterInput>()->jumpInput().useInput);
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Action);
}

TEST_F(CarryTest, WithoutAnAnimatorTheLiftStopsWithItsLine) {
  engine::Object::Destroy(p1->GetComponent<engine::Animator>(), 0.f);
  // A frame passes between the destroy and the press, so the lift starts with no animator on the
  // player.
  Step();
  PickUp();
  // Two seconds is longer than a whole lift, so an item still out of the hands was refused and is
  // not merely late.
  RunFor(2.0);
  EXPECT_TRUE(Logged("Grip: Animator is null — cannot play BlockPick."));
  EXPECT_NE(item->transform()->parent(), push->stoneTransform.Get());
}

// Entering the detector while carrying redirects the coming drop from the handler's default point
// to the detector's. The finished drop switches the place's box off, and the next lift switches it
// on again.
TEST_F(CarryTest, ADropInADetectorEndsOnItsPointWithItsBoxOffUntilTheNextLift) {
  auto* place = Create("Place");
  place->transform()->SetPosition({0.f, 0.f, -3.f});
  auto* placeBox = place->AddComponent<engine::BoxCollider>();
  placeBox->SetIsTrigger(true);
  auto* detector = place->AddComponent<CandleDetectorHandler>();
  detector->_targetPoint = Create("Socket", place->transform())->transform();
  detector->_particleEffect = Create("Glow");
  detector->_particleEffect->SetActive(false);
  Step();
  PickUp();
  // At 1.9 seconds the lift is over, so the next press is taken as a drop.
  RunFor(1.9);
  detector->OnTriggerEnter(box);  // carried into the place before the press
  EXPECT_TRUE(detector->_particleEffect->activeSelf());
  Press();
  RunFor(1.5);
  EXPECT_FALSE(AppConstant::IsTriggered);
  EXPECT_EQ(item->transform()->parent(), detector->_targetPoint.Get());
  EXPECT_LT(engine::Vec3::Distance(item->transform()->position(), detector->_targetPoint->position()), 1e-3f);
  EXPECT_FALSE(placeBox->enabled());
  EXPECT_FALSE(detector->_particleEffect->activeSelf());
  EXPECT_TRUE(switchButton->interactable());
  EXPECT_TRUE(box->enabled());

  // Both results are read straight after the press, so the detector is released as the lift
  // starts, not when it ends.
  PickUp();
  EXPECT_TRUE(placeBox->enabled());  // re-armed by the lift
  EXPECT_FALSE(carry->currentDetector);
}

// Leaving has to undo what entering did: the override flag goes back to false and the item lands
// at (3, 0, 0) instead of on the socket.
TEST_F(CarryTest, LeavingTheDetectorFirstRestoresTheDefaultPoint) {
  auto* place = Create("Place");
  place->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* detector = place->AddComponent<CandleDetectorHandler>();
  detector->_targetPoint = Create("Socket")->transform();
  Step();
  PickUp();
  RunFor(1.9);
  detector->OnTriggerEnter(box);
  detector->OnTriggerExit(box);
  Press();
  RunFor(1.5);
  EXPECT_FALSE(carry->overrideDropTarget);
  EXPECT_LT(engine::Vec3::Distance(item->transform()->position(), carry->_targetPoint->position()), 1e-3f);
  EXPECT_EQ(item->transform()->parent(), nullptr);  // no back point: put down at the root, upright
}

TEST_F(CarryTest, TheSavedExitOnPlayerOnesRecordPutsTheItemDown) {
  // The pick-up helper goes through player one's handler whoever is controlled, so this first
  // attempt is a touch by the player who is not in control.
  Control(p2);
  PickUp();  // not hers to take while he is controlled
  EXPECT_FALSE(AppConstant::IsTriggered);
  Control(p1);
  PickUp();
  RunFor(1.9);
  // The saved action is called next, so its absence must end the test here.
  ASSERT_TRUE(players->player1Data.currentAction);
  // No button is pressed for this drop; the saved action alone starts it.
  players->player1Data.ExecuteCurrentAction(p1);  // what a switch back to her runs
  RunFor(1.5);
  EXPECT_FALSE(AppConstant::IsTriggered);
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Free);
  EXPECT_LT(engine::Vec3::Distance(item->transform()->position(), carry->_targetPoint->position()), 1e-3f);
}

// The handler sits on a child of the item, yet the shared state it took (the trigger flag, the
// switch button and the jump) must still be released once the item is gone.
TEST_F(CarryTest, AnItemDestroyedMidDropStillEndsTheDrop) {
  PickUp();
  DropWhenShown();
  // A tenth of a second puts the destroy inside the drop. The 1.5 seconds after it are what the
  // other tests allow for a whole drop.
  RunFor(0.1);
  engine::Object::Destroy(item, 0.f);
  RunFor(1.5);
  EXPECT_FALSE(AppConstant::IsTriggered);
  EXPECT_TRUE(switchButton->interactable());
  EXPECT_TRUE(p1->GetComponent<engine::CharacterInput>()->jumpInput().useInput);
}

TEST_F(CarryTest, APlateDropStartsTheDetectorsRoutineAndChecksThePlatesHalfASecondLater) {
  auto* plate = Create("Plate")->AddComponent<StoneHolderDetector>();
  auto* judge = Create("Judge")->AddComponent<WeightBalancingHandler>();
  plate->weightBalancingHandler = judge;
  // The judge's first act on a full set of right stones: the exit's camera comes on.
  auto* doorCamera = Create("DoorCamera");
  doorCamera->SetActive(false);
  judge->levelCompletionDoorCamera = doorCamera;
  plate->IsCorrectStone = true;
  auto* stone = item->AddComponent<StoneHandler>();
  plate->stoneHandler = stone;
  // The judge has a single plate, so this one right stone already makes a full set.
  judge->stoneHolderDetector = {engine::Ref<StoneHolderDetector>(plate)};
  // With this flag set the item goes to StoneDropPoint in place of the default point.
  carry->IsStoneDroppedOnPlate = true;
  carry->HolderDetector = plate;
  carry->StoneDropPoint = Create("PlatePoint")->transform();
  carry->dropYRotation = 90.f;
  Step();
  PickUp();
  DropWhenShown();
  // The new parent is in place right after the press, before the turn and the plate check have
  // finished.
  EXPECT_EQ(item->transform()->parent(), carry->StoneDropPoint.Get());
  // The two runs bracket the half second: after 0.4 seconds the plate and the camera are
  // unchanged, after 0.6 both have switched.
  RunFor(0.4);
  EXPECT_FALSE(plate->CanHoldStone);
  EXPECT_FALSE(doorCamera->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(plate->CanHoldStone);
  EXPECT_TRUE(doorCamera->activeSelf());
  EXPECT_NEAR(item->transform()->eulerAngles().y, 90.f, 1e-2f);
  EXPECT_EQ(body->constraints(), -15);
  EXPECT_EQ(plate->stoneHandler.Get(), stone);
}

TEST_F(CarryTest, APickableItemSnapsToTheBlockPointAndASecondOneIsLetGo) {
  // The light item hangs from this second point, not from the hands that the fixture sets up.
  push->blockTransform = Create("Block", p1->transform())->transform();
  auto* a = Create("Torch");
  a->AddComponent<engine::Rigidbody>();
  auto* torch = a->AddComponent<PickableItemTrigger>();
  auto* b = Create("Stick");
  b->AddComponent<engine::Rigidbody>();
  auto* stick = b->AddComponent<PickableItemTrigger>();
  Step();
  torch->PerformAction(p1);
  Step(2);
  EXPECT_EQ(a->transform()->parent(), push->blockTransform.Get());
  EXPECT_TRUE(torch->rb->isKinematic());
  stick->PerformAction(p1);  // the shared flag says held: this one is "dropped"
  Step(2);
  EXPECT_FALSE(PickableItemTrigger::isHeld);
  EXPECT_EQ(a->transform()->parent(), push->blockTransform.Get());
  // The stick's call left the shared flag at false, so the torch's next call takes the pick-up
  // path again and gets as far as the missing hold point.
  push->blockTransform.Reset();
  torch->PerformAction(p1);
  Step(2);
  EXPECT_TRUE(Logged("HoldPoint is not assigned!"));
}

}  // namespace
}  // namespace game
