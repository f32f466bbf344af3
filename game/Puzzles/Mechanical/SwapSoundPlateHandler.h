#pragma once
// SwapSoundPlateHandler: the hanging plates of the sound puzzle, in their current and their
// target order. When asked after a pulley's turn and the order is right, it opens the doors and
// switches the level's completion trigger on. The floor plates that swap them come with their
// puzzle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class SwapSoundPlateHandler : public engine::Script {
 public:
  engine::Ref<engine::GameObject> leftDoor;
  engine::Ref<engine::GameObject> rightDoor;
  engine::Ref<engine::GameObject> doorCamera;
  std::vector<engine::Ref<engine::GameObject>> objectsToSwap;
  std::vector<engine::Ref<engine::GameObject>> swapingPlateHandler;
  bool isCompleted = false;

  bool IsObjectsInCorrectOrder();
  void CheckLevelComplete();

  static void Bind(engine::ClassBinder<SwapSoundPlateHandler>& b);

 private:
  engine::Routine OpenDoors();
};

}  // namespace game
