#pragma once
// SwapSoundPlateHandler: the hanging plates of the sound puzzle, in their current and their
// target order. A floor plate swaps two neighbours (the last with the first): they cross over in
// a second and close in along z in the last 0.2 s, while the order changes at once. When asked
// after a pulley's turn and the order is right, it opens the doors and switches the level's
// completion trigger on.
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

  static constexpr float kCrossSeconds = 1.f;
  static constexpr float kCloseInSeconds = 0.2f;

  void SwapObjects(int triggerIndex);
  bool IsObjectsInCorrectOrder();
  void CheckLevelComplete();

  static void Bind(engine::ClassBinder<SwapSoundPlateHandler>& b);

 private:
  engine::Routine OpenDoors();
};

}  // namespace game
