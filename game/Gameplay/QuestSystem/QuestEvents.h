#pragma once
// The task-list group of the event hub: the only group that carries traffic in the game.
// Each event is a list of subscribers called at once, in subscription order, by its raise.
#include <string>

#include "engine/core/Event.h"
#include "game/Gameplay/QuestSystem/QuestStepState.h"

namespace game {

class Quest;

class QuestEvents {
 public:
  engine::Event<std::string> onStartQuest;
  engine::Event<std::string> onAdvanceQuest;
  engine::Event<std::string> onFinishQuest;
  engine::Event<Quest*> onQuestStateChange;
  engine::Event<std::string, int, QuestStepState> onQuestStepStateChange;

  void StartQuest(const std::string& id) { onStartQuest.Raise(id); }
  void AdvanceQuest(const std::string& id) { onAdvanceQuest.Raise(id); }
  void FinishQuest(const std::string& id) { onFinishQuest.Raise(id); }
  void QuestStateChange(Quest* quest) { onQuestStateChange.Raise(quest); }
  void QuestStepStateChange(const std::string& id, int stepIndex, const QuestStepState& state) {
    onQuestStepStateChange.Raise(id, stepIndex, state);
  }
};

}  // namespace game
