#pragma once
// SortingPuzzleTriggerHandler: a slot of the sorting puzzle expecting one box number. The count of
// filled slots is shared by every slot; the slot that sees an entry while the count is full raises
// its completion event. The count starts from 0 each time a level's slots are loaded, so a replay
// fills the same total again.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class SortingPuzzleTriggerHandler : public engine::Script {
 public:
  static int correctTriggerCount;
  static int totalRequiredCorrect;

  int correctBoxID = 0;
  engine::SceneEvent<> OnPuzzleComplete;
  bool isCorrectlyTriggered = false;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void PuzzleCompleted() { OnPuzzleComplete.Invoke(); }

  static void ResetCount();
  static void Bind(engine::ClassBinder<SortingPuzzleTriggerHandler>& b);
};

}  // namespace game
