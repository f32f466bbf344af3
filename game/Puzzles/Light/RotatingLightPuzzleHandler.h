#pragma once
// RotatingLightPuzzleHandler: solved when every one of its lights is on; the completion (its
// event list and the level's completion sequence) runs once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class PuzzleLevelCompletion;

class RotatingLightPuzzleHandler : public engine::Script {
 public:
  engine::Ref<PuzzleLevelCompletion> puzzlecompletion;
  std::vector<engine::Ref<engine::GameObject>> lightParticle;
  engine::SceneEvent<> OnPuzzleCompletion;

  void CheckPuzzleCompletion();
  bool completed() const { return completed_; }

  static void Bind(engine::ClassBinder<RotatingLightPuzzleHandler>& b);

 private:
  bool completed_ = false;
};

}  // namespace game
