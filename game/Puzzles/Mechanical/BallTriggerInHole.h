#pragma once
// BallTriggerInHole: the goal hole of the tilt maze, set off by the ball itself. The board stops,
// the players get their inputs back, the camera turns to the staircase, which rises, and the
// controls return with the milestone. Its waits are real time: the maze may end while play is
// paused.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class MazeIKPointDiscover;
class TiltMazePuzzle;

class BallTriggerInHole : public PuzzleComponent {
 public:
  static constexpr float kStairsHeight = 10.75f;
  static constexpr float kStairsSeconds = 5.f;

  engine::Ref<engine::GameObject> mazeViewCamera;
  engine::Ref<engine::GameObject> mazePuzzleStairs;
  engine::Ref<engine::GameObject> particleEffects;
  engine::Ref<TiltMazePuzzle> tiltPuzzle;
  std::vector<engine::Ref<MazeIKPointDiscover>> mazeIKPointDiscovers;
  engine::Ref<engine::SphereCollider> sphereCollider;
  engine::Vector3 rotateMazeCameraPoint1{145.f, 0.f, 180.f};
  engine::Vector3 rotateMazeCameraPoint2{0.f, 8.5f, 5.5f};

  void PerformAction(engine::GameObject* obj) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  static void Bind(engine::ClassBinder<BallTriggerInHole>& b);

 private:
  engine::Routine Goal(engine::Ref<engine::GameObject> ball);
};

}  // namespace game
