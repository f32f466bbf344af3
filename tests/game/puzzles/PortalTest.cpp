// The portal doors: the order of ids, the exits, and the door with no exit left.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/camera/WaypointPath.h"
#include "engine/character/SplineMover.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Puzzles/Mechanical/PortalDoorTrigger.h"
#include "game/Puzzles/Mechanical/PortalPuzzleHandler.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

using engine::Vector3;

// Three doors stand 10 units apart, and the right order is 3, 1, 2. The tests send a character
// through with Enter, let the whole routine run, then read the result from where the character
// stands, the door materials and puzzle->currentIndex.
class PortalTest : public PuzzleWorld {
 protected:
  // Enter, walk in, and the exit routine with its waits.
  static constexpr double kDoorSeconds = 1 + 1 + 1 + 2 + 1 + 0.1;

  PortalTest() {
    mover = p1->AddComponent<engine::SplineMover>();
    // The mover starts switched off, the state it must also be in again once the final path has
    // been walked.
    mover->SetEnabled(false);
    players->player1Data.splineMover = mover;
    puzzle = Create("Portals")->AddComponent<PortalPuzzleHandler>();
    puzzle->correctSequence = {3, 1, 2};
    puzzle->VirtualCamera = Create("PortalCam");
    puzzle->VirtualCamera->SetActive(false);
    puzzle->finalExitTransform = Create("FinalExit")->transform();
    puzzle->finalExitTransform->SetPosition({0.f, 0.f, 50.f});
    puzzle->finalExitPath = Create("FinalPath")->AddComponent<engine::WaypointPath>();
    red = engine::Material::Create("Red");
    green = engine::Material::Create("Green");
    for (int id : {1, 2, 3}) doors[id] = MakeDoor(id);
  }

  // The exit point lies 2 units in front of its door, for door 2 at (20, 0, -2), far from the
  // other exits. The door also enters itself in the puzzle's lists of doors and colliders, which
  // the handler works from.
  PortalDoorTrigger* MakeDoor(int id) {
    auto* go = Create("Door" + std::to_string(id));
    go->transform()->SetPosition({10.f * id, 0.f, 0.f});
    auto* door = go->AddComponent<PortalDoorTrigger>();
    door->doorID = id;
    door->puzzleHandler = puzzle;
    door->doorCollider = go->AddComponent<engine::BoxCollider>();
    door->doorCollider->SetIsTrigger(true);
    door->doorTransform = Create("Out", go->transform())->transform();
    door->doorTransform->SetPosition({10.f * id, 0.f, -2.f});
    door->enterPath = Create("In", go->transform())->AddComponent<engine::WaypointPath>();
    door->exitPath = Create("OutPath", go->transform())->AddComponent<engine::WaypointPath>();
    door->mirrorMesh = go->AddComponent<engine::MeshRenderer>();
    door->redMaterial = red;
    door->greenMaterial = green;
    door->portalParticles.emplace_back(go->AddComponent<engine::ParticleSystem>());
    puzzle->doorTriggers.emplace_back(door);
    puzzle->AllColliders.emplace_back(door->doorCollider);
    return door;
  }

  // The wait covers the full 6.1 s of the routine, so a following Enter finds it finished.
  void Enter(int id) {
    doors[id]->PerformAction(p1);
    RunFor(kDoorSeconds);
  }
  // The door the player came out of: the one whose exit point it stands on.
  int CameOutOf() const {
    // Across only: nothing holds the character up in this small world.
    Vector3 at = p1->transform()->position();
    // The ids start at 1, which leaves 0 free to mean that the character stands at none of the
    // exits.
    for (auto [id, door] : doors) {
      Vector3 out = door->doorTransform->position();
      if (std::hypot(at.x - out.x, at.z - out.z) < 0.5f) return id;
    }
    return 0;
  }
  // The doors share one green material, so comparing pointers is enough.
  bool Green(int id) const { return doors.at(id)->mirrorMesh->sharedMaterial() == green.Get(); }

  engine::SplineMover* mover = nullptr;
  PortalPuzzleHandler* puzzle = nullptr;
  std::map<int, PortalDoorTrigger*> doors;
  engine::Ref<engine::Material> red, green;
};

TEST_F(PortalTest, ARightDoorSendsThePlayerOutOfAnotherDoorNotYetGreen) {
  // The exit door is picked at random, so several runs are needed. The reset at the end puts the
  // order back to its start, where door 3 is right again.
  for (int run = 0; run < 6; ++run) {
    Enter(3);
    ASSERT_TRUE(Green(3));
    EXPECT_EQ(doors[3]->portalParticles[0]->startColor(), doors[3]->greenColor);
    int out = CameOutOf();
    EXPECT_TRUE(out == 1 || out == 2) << "came out of " << out;
    EXPECT_EQ(puzzle->currentIndex, 1);
    EXPECT_TRUE(doors[1]->doorCollider->enabled());
    puzzle->ResetPuzzle();
  }
}

TEST_F(PortalTest, AWrongDoorTurnsAllRedAndThePlayerComesBackOutOfIt) {
  Enter(3);
  // After door 3 the order expects door 1, so door 2 is wrong and currentIndex drops from 1 back
  // to 0.
  Enter(2);
  EXPECT_EQ(puzzle->currentIndex, 0);
  for (int id : {1, 2, 3}) EXPECT_FALSE(Green(id)) << id;
  EXPECT_EQ(doors[2]->portalParticles[0]->startColor(), doors[2]->redColor);
  EXPECT_EQ(CameOutOf(), 2);
  EXPECT_TRUE(p1->activeSelf());
  EXPECT_FALSE(puzzle->VirtualCamera->activeSelf());
}

TEST_F(PortalTest, TheWholeOrderLeadsAlongTheFinalPathAndTheDoorsStayShut) {
  Enter(3);
  Enter(1);
  Enter(2);
  EXPECT_TRUE(puzzle->puzzleComplete);
  EXPECT_TRUE(LoggedPart("Puzzle Completed!"));
  // The mover must let go of the final path and be switched off, so that it no longer drives the
  // character.
  EXPECT_EQ(mover->path(), nullptr);
  EXPECT_FALSE(mover->enabled());
  for (int id : {1, 2, 3}) EXPECT_FALSE(doors[id]->doorCollider->enabled()) << id;
}

TEST_F(PortalTest, TheExitIsNeverTheEnteredOrAGreenDoor) {
  for (int run = 0; run < 8; ++run) {
    puzzle->ResetPuzzle();
    // Door 3 is the one entered and door 1 counts as green, which leaves door 2 as the only
    // choice, however the random pick falls. The flag is set after the reset in each run.
    doors[1]->IsCorrectlyEntered = true;  // green already
    EXPECT_EQ(puzzle->GetRandomIncorrectDoor(3), doors[2]);
  }
}

TEST_F(PortalTest, ARightDoorWithNoFreeExitLetsThePlayerOutOfItselfAndKeepsTheOrder) {
  // Door 3 appears twice, so door 2 is right without being the last step. Doors 3 and 1 are green
  // by then and door 2 is the one entered, so no exit is left. The step still counts, and the
  // index goes from 2 to 3.
  puzzle->correctSequence = {3, 1, 2, 3};
  Enter(3);
  Enter(1);
  Enter(2);  // right, not last, and no door left that is not green
  EXPECT_TRUE(LoggedPart("No free exit door"));
  EXPECT_EQ(puzzle->currentIndex, 3);
  EXPECT_TRUE(Green(2));
  EXPECT_EQ(CameOutOf(), 2);
  EXPECT_TRUE(p1->activeSelf());
  EXPECT_FALSE(puzzle->VirtualCamera->activeSelf()) << "the shot ends";
  EXPECT_TRUE(doors[3]->doorCollider->enabled()) << "the doors open again";
}

TEST_F(PortalTest, TheFirstCharacterInIsTheOneTheDoorsMove) {
  Enter(1);  // wrong: p1 is remembered
  // This spot is away from the exit points, so player 2 being moved by mistake would show. Door 3
  // is the right first door again, because the wrong door 1 left the index at 0.
  p2->transform()->SetPosition({5.f, 0.f, 5.f});
  doors[3]->PerformAction(p2);
  RunFor(kDoorSeconds);
  EXPECT_EQ(puzzle->GetPlayer(), p1);
  EXPECT_NE(CameOutOf(), 0);
  EXPECT_NEAR(p2->transform()->position().x, 5.f, 1e-3f);
  EXPECT_NEAR(p2->transform()->position().z, 5.f, 1e-3f);
}

}  // namespace
}  // namespace game
