#pragma once
// The input group of the event hub. Only the submit event is raised (by the hub, when a level
// starts its task list); nothing handles any of them.
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"

namespace game {

class InputEvents {
 public:
  engine::Event<engine::Vector2> onMovePressed;
  engine::Event<> onSubmitPressed;
  engine::Event<> onQuestLogTogglePressed;

  void MovePressed(engine::Vector2 direction) { onMovePressed.Raise(direction); }
  void SubmitPressed() { onSubmitPressed.Raise(); }
  void QuestLogTogglePressed() { onQuestLogTogglePressed.Raise(); }
};

}  // namespace game
