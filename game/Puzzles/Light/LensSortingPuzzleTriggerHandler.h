#pragma once
// LensSortingPuzzleTriggerHandler: the lens puzzle's trigger. Setting it off shows the ring pad in
// own-handler mode, bound to the lens controls; the pad's action button (or the completion) closes
// it again, and the completion also shows its image and starts the level's completion sequence.
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Puzzles/Light/LensSortingPuzzle.h"

namespace game {

class LensSortingPuzzleTriggerHandler : public LensSortingPuzzle, public ITriggerable {
 public:
  engine::Ref<PuzzleLevelCompletion> puzzlecompletion;
  engine::Ref<engine::GameObject> _indicatorObject;
  TriggerAction _inputAction = TriggerAction::None;
  PlayerPerformTriggerAction _playerSelection = PlayerPerformTriggerAction::None;
  engine::Ref<engine::GameObject> _virtualCamera;
  engine::Ref<engine::GameObject> _completionImage;
  engine::Vector3 originalScale{1.f, 1.f, 1.f};

  PlayerPerformTriggerAction PlayerTriggerAction() override { return _playerSelection; }
  TriggerAction Action() override { return _inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void OnCompletion();
  void StatuePuzzleTurn();
  engine::Routine SignPuzzleEnable();
  engine::Routine PerformActionOnTriggerExit(engine::GameObject* player);
  void ShowCompletionImage();
  engine::Routine DelayedCompletionActions();

  static void Bind(engine::ClassBinder<LensSortingPuzzleTriggerHandler>& b);

 private:
  void SetOwnCollider(bool on);
};

}  // namespace game
