#pragma once
// MemoryPuzzleShow: the lever of the memory bridge. Pulled once, it shows the pattern of safe
// tiles and raises the first bridge group; afterwards it does nothing.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class MemoryPuzzleShow : public PuzzleComponent {
 public:
  engine::Ref<engine::GameObject> _memoryPuzzleBridge;
  std::vector<engine::Ref<engine::TweenClip>> _memoryPuzzlePatternAnim;
  engine::Ref<engine::GameObject> _interactionIndicator;
  engine::Ref<engine::Transform> handle;
  engine::Ref<engine::Transform> playerTransformPosition;
  engine::Ref<engine::GameObject> virtualCameraObject;
  bool _isFirstTime = false;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  static void Bind(engine::ClassBinder<MemoryPuzzleShow>& b);

 private:
  engine::Routine Show(engine::Ref<engine::GameObject> player);
  engine::Routine Pattern();
  engine::Routine DoActionOnTriggerExit();
};

}  // namespace game
