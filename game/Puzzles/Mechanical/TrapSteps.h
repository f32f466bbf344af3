#pragma once
// TrapSteps: what the monster-level and trap puzzles reach through the hub beyond the shared puzzle
// steps: the gameplay screen, the level-failed call and the component of the current level's
// object (the level object as the loader's array holds it at its current index). Each call skips
// what the scene lacks.
#include "engine/core/GameObject.h"

namespace engine {
class BodyIK;
}

namespace game {

class GameplayUIStateManager;
class PlayerStateManager;

class TrapSteps {
 public:
  TrapSteps() = delete;

  static GameplayUIStateManager* UI();
  static PlayerStateManager* Players();
  // The character's full-body IK, as its player record holds it.
  static engine::BodyIK* IKOf(engine::GameObject* player);
  static void FailLevel();
  // The current level's object, as the loader's array holds it at its current index.
  static engine::GameObject* CurrentLevelObject();
  template <class T>
  static T* OnCurrentLevel() {
    engine::GameObject* level = CurrentLevelObject();
    return level ? level->GetComponent<T>() : nullptr;
  }
};

}  // namespace game
