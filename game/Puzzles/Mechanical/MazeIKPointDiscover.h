#pragma once
// MazeIKPointDiscover: a handle point of the tilt maze. The character who walks up holds the
// board; the first to arrive hands control to the other, and when both hold it the maze starts.
// `checkerCount` counts the points held now, shared by all of them.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class TiltMazePuzzle;

class MazeIKPointDiscover : public PuzzleComponent {
 public:
  static constexpr float kWalkOnSeconds = 0.9f;
  static constexpr float kHideSeconds = 1.5f;
  static constexpr float kHandOverSeconds = 1.f;
  static constexpr float kStartSeconds = 1.f;

  engine::Ref<engine::Transform> leftIkHandle, rightIkHandle, leftIkHandleElbow, rightIkHandleElbow;
  engine::Ref<TiltMazePuzzle> tiltPuzzleScript;
  engine::Ref<engine::GameObject> mazeCam;
  engine::Ref<engine::Transform> playerTransformPosition;
  static int checkerCount;

  void OnEnable() override;
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;
  void ResetBallPosition();

  static void Bind(engine::ClassBinder<MazeIKPointDiscover>& b);

 private:
  engine::Routine Hold(engine::Ref<engine::GameObject> player);
  engine::Routine HandOver(engine::Ref<engine::GameObject> player);
  engine::Routine StartMaze();
};

}  // namespace game
