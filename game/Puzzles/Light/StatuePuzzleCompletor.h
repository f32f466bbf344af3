#pragma once
// StatuePuzzleCompletor: the statues are solved when each stands at its target angle about one
// local axis. The controllers it lists ask it, not themselves, after each of their fixed steps.
// Angles are compared the shortest way round (359 and 1 are 2 apart); a statue without a target
// angle is an authoring fault, logged, and never counts as solved.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

class ObjectController;
class PuzzleLevelCompletion;

class StatuePuzzleCompletor : public engine::Script {
 public:
  std::vector<engine::Ref<engine::Transform>> statues;
  std::vector<float> targetAngles;
  Axis checkAxis = Axis::Z;
  float tolerance = 1.f;
  bool puzzleCompleted = false;
  engine::SceneEvent<> OnPuzzleComplete;
  engine::Ref<PuzzleLevelCompletion> puzzlecompletion;
  std::vector<engine::Ref<ObjectController>> controller;

  void Start() override;
  void CheckPuzzleCompletion();

  static void Bind(engine::ClassBinder<StatuePuzzleCompletor>& b);
};

}  // namespace game
