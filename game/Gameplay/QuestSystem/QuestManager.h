#pragma once
// QuestManager: runs the current level's task list. It listens to the hub's task-list group
// while its object is on, builds the list at its start (fresh, or from the saved record when
// loadQuestState is set), places one step object at a time under its own object, and writes the
// record only when the application quits.
//
// A saved record is trusted only as far as it can be used: a finished record, or one whose index
// lies past its steps, starts afresh; a negative index, or step states that do not reach the
// current step, make it unreadable (an error, and a fresh list). A list resumed in progress keeps
// the one step its start placed: the level's start event does not place a second one.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/QuestSystem/Quest.h"

namespace game {

class GameEventsManager;

class QuestManager : public engine::Script {
 public:
  bool loadQuestState = true;
  int currentQuestIndex = 0;
  std::map<std::string, std::unique_ptr<Quest>> questMap;
  int currentPlayerLevel = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

  void StartQuest(const std::string& id);
  void AdvanceQuest(const std::string& id);
  void FinishQuest(const std::string& id);
  void QuestStepStateChange(const std::string& id, int stepIndex, const QuestStepState& state);
  void PlayerLevelChange(int level) { currentPlayerLevel = level; }

  Quest* GetQuestById(const std::string& id);
  void ChangeQuestState(const std::string& id, QuestState state);
  bool CheckRequirementsMet(const Quest&) const { return true; }
  std::unique_ptr<Quest> LoadQuest(QuestInfoSO* questInfo);
  void SaveQuest(const Quest& quest);
  std::map<std::string, std::unique_ptr<Quest>> CreateQuestMap();

  static void Bind(engine::ClassBinder<QuestManager>& b);

 private:
  void PlaceCurrentStep(Quest& quest);
  bool HasLiveCurrentStep(const Quest& quest) const;

  engine::Ref<GameEventsManager> subscribedHub_;
  engine::EventHandle startHandle_ = 0, advanceHandle_ = 0, finishHandle_ = 0, stepHandle_ = 0, levelHandle_ = 0;
  std::map<std::string, engine::Ref<engine::GameObject>> placedSteps_;
};

}  // namespace game
