#pragma once
// LevelTaskHandler: the one kind of task step, a trigger volume solved when a body with its tag
// enters it (or when a puzzle calls HandleTrigger). Each entry sends the completion checkpoint;
// the list advances once.
#include <string>

#include "game/Gameplay/QuestSystem/QuestStep.h"

namespace game {

class LevelTaskHandler : public QuestStep {
 public:
  std::string triggerTag = "Player";
  int taskId = 0;        // 1-based
  std::string taskName;
  int currentLevel = 0;  // 1-based

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void HandleTrigger();
  void SetQuestStepState(const std::string&) override {}

  static void Bind(engine::ClassBinder<LevelTaskHandler>& b);
};

}  // namespace game
