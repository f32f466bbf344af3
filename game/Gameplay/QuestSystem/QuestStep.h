#pragma once
// QuestStep: the base of a task-list step, a component on the step's object. The manager places
// the step's template and initialises it before its first frame; the step reports itself solved
// once (FinishQuestStep), which advances its list and removes the step's object.
//
// The hint timer (CheckQuestTime) counts scaled frame time on the step, so it stands still while
// the game is paused and ends with the step's object; when the step's time is up it shows the
// hint-by-ad button, unless the hint of this task was already bought.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class LevelHandler;
class QuestInfoSO;

class QuestStep : public engine::Script {
 public:
  bool isFinished = false;
  std::string questId;
  int stepIndex = 0;
  int nextTaskIndex = 0;
  float elapsedTime = 0.f;

  void InitializeQuestStep(const std::string& id, int index, const std::string& questStepState);
  void FinishQuestStep();
  void ChangeState(const std::string& newState, const std::string& newStatus);
  engine::Routine CheckQuestTime();
  void ExecuteTask(int index);
  // Gives the step back the state string saved for it.
  virtual void SetQuestStepState(const std::string& state) = 0;

  // The current level's controller and its task list, as the hint timer and the arming read them.
  static LevelHandler* CurrentLevelHandler();
  static QuestInfoSO* CurrentQuestInfo();

  static void Bind(engine::ClassBinder<QuestStep>& b);

 private:
  void HideGhostHint() const;
};

}  // namespace game
