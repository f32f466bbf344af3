/*
 * Carries one placed step from initialisation to completion. InitializeQuestStep stores its
 * identity, resets the hint book, restores a saved state and may start the CheckQuestTime
 * coroutine, which leads through ExecuteTask to the watch-ad button. ChangeState and
 * FinishQuestStep report through the hub by questId, so the step needs no pointer to its list.
 * AppConstant::IsHintWatchedForHint is shared with code outside the step: it is cleared when the
 * timer is armed and when the step finishes, and read when the time is up.
 */
#include "game/Gameplay/QuestSystem/QuestStep.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/QuestSystem/GameEventsManager.h"
#include "game/Gameplay/QuestSystem/QuestInfoSO.h"
#include "game/Gameplay/QuestSystem/QuestManager.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/MainMenu/LevelSelectionManager.h"

namespace game {

namespace {

void SetWatchAdButton(bool on) {
  GamePlayPanel* panel = Panel();
  if (engine::GameObject* button = panel ? panel->GameplayWatchAdbtn.Get() : nullptr) button->SetActive(on);
}

// The hint book shows the lock again for the new task.
void ResetHintBook() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  HintSystemUI* book = ui ? ui->HintSystemUIPanel.Get() : nullptr;
  if (!book) return;
  if (engine::GameObject* g = book->HinitData.Get()) g->SetActive(false);
  if (engine::GameObject* g = book->WatchAdBtn.Get()) g->SetActive(true);
  if (engine::Image* image = book->QuestionsMarkImage.Get()) image->gameObject()->SetActive(true);
}

}  // namespace

// Season index 2 takes the loader's own current handler; other seasons look the level up by index.
// With ten entries, index -1 or 10 gives null, which callers must expect.
LevelHandler* QuestStep::CurrentLevelHandler() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayLevelsHandler* loader = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  if (!loader) return nullptr;
  if (loader->currentSeasonIndex == 2) return loader->currentLevelHandler.Get();
  const int i = loader->currentLevelIndex;
  if (i < 0 || i >= static_cast<int>(loader->levelArrayIndex.size())) return nullptr;
  return loader->levelArrayIndex[static_cast<size_t>(i)].Get();
}

QuestInfoSO* QuestStep::CurrentQuestInfo() {
  LevelHandler* level = CurrentLevelHandler();
  return level ? level->questObject.Get() : nullptr;
}

void QuestStep::InitializeQuestStep(const std::string& id, int index, const std::string& questStepState) {
  questId = id;
  stepIndex = index;
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  // The manager's currentQuestIndex thus follows the step initialised last.
  if (QuestManager* manager = hub ? hub->questManager.Get() : nullptr) manager->currentQuestIndex = stepIndex;
  ResetHintBook();
  // An empty string skips the restore, and the derived step keeps its own starting values.
  if (!questStepState.empty()) SetQuestStepState(questStepState);

  QuestInfoSO* info = CurrentQuestInfo();
  JsonHandler* record = JsonHandler::instance.Get();
  // True while the record's IsTutorialComplete is false. Without a record it is false, and no hint
  // timer runs.
  const bool tutorialPlayed = record && !record->_gameData.IsTutorialComplete;
  if (info && nextTaskIndex < static_cast<int>(info->taskTime.size()) && tutorialPlayed) {
    // Set before the coroutine starts, because CheckQuestTime picks its time limit by this index.
    nextTaskIndex = stepIndex;
    StartCoroutine(CheckQuestTime());
    SetWatchAdButton(false);
    AppConstant::IsHintWatchedForHint = false;
  }
}

engine::Routine QuestStep::CheckQuestTime() {
  QuestInfoSO* info = CurrentQuestInfo();
  if (!info || info->taskTime.empty()) co_return;
  // InitializeQuestStep assigns the index after its own range test, so the new value is checked
  // here: with two task times, step 2 logs the warning and ends without a timer.
  if (nextTaskIndex < 0 || nextTaskIndex >= static_cast<int>(info->taskTime.size())) {
    engine::Log::Warning("Quest {0}: step {1} has no task time; its hint timer does not run", questId, nextTaskIndex);
    co_return;
  }
  const float limit = info->taskTime[static_cast<size_t>(nextTaskIndex)];
  elapsedTime = 0.f;
  // The starting frame's time is added before the first wait. With a limit of 1.0 and frames of
  // 0.4 the sum runs 0.4, 0.8, 1.2, and the loop ends after the third. A limit of 0 skips the
  // loop.
  while (elapsedTime < limit) {
    elapsedTime += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  if (!AppConstant::IsHintWatchedForHint) ExecuteTask(nextTaskIndex);
}

// The index is tested against the step templates here, not the task times, so a time listed beyond
// the last step shows no button.
void QuestStep::ExecuteTask(int index) {
  QuestInfoSO* info = CurrentQuestInfo();
  if (info && index >= 0 && index < static_cast<int>(info->questStepPrefabs.size())) {
    SetWatchAdButton(true);
    return;
  }
  engine::Log::Info("No quest step prefab found for this task.");
}

// The raise calls its subscribers at once, so a listening manager has stored the new state by the
// time this returns.
void QuestStep::ChangeState(const std::string& newState, const std::string& newStatus) {
  GameEventsManager* events = GameEventsManager::instance.Get();
  if (!events || !events->questEvents) return;
  QuestStepState state;
  state.state = newState;
  state.status = newStatus;
  events->questEvents->QuestStepStateChange(questId, stepIndex, state);
}

void QuestStep::FinishQuestStep() {
  if (isFinished) return;
  // Set before the advance event, whose subscribers run inside the raise: a repeated call then
  // returns at once, and the manager no longer counts this step as live.
  isFinished = true;
  if (GameEventsManager* events = GameEventsManager::instance.Get(); events && events->questEvents)
    events->questEvents->AdvanceQuest(questId);
  engine::Object::Destroy(gameObject());
  // By now the advance event may have placed and initialised the next step, so these resets apply
  // to that step too: it begins with the button hidden and both flags false.
  SetWatchAdButton(false);
  AppConstant::IsHintWatchedForHint = false;
  AppConstant::IsGhostParticleCollect = false;
  HideGhostHint();
}

// Finds the level by LevelSelectionManager's index, unlike CurrentLevelHandler, and takes the hint
// at the same position as the step. A missing entry is logged and nothing is hidden.
void QuestStep::HideGhostHint() const {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayLevelsHandler* loader = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  const int level = LevelSelectionManager::currentLevelIndex;
  if (!loader || level < 0 || level >= static_cast<int>(loader->levelArrayIndex.size())) {
    engine::Log::Warning("Handler or levelArrayIndex is null, or invalid level index.");
    return;
  }
  LevelHandler* handler = loader->levelArrayIndex[static_cast<size_t>(level)].Get();
  if (!handler || stepIndex < 0 || stepIndex >= static_cast<int>(handler->LevelHint.size())) {
    engine::Log::Warning("LevelHint is null or stepIndex {0} out of range for level {1}", stepIndex, level);
    return;
  }
  engine::GameObject* ghost = handler->LevelHint[static_cast<size_t>(stepIndex)].ghostParticle.Get();
  if (!ghost) {
    engine::Log::Warning("Hint or ghostParticle is null at stepIndex {0} for level {1}", stepIndex, level);
    return;
  }
  ghost->SetActive(false);
}

void QuestStep::Bind(engine::ClassBinder<QuestStep>& b) {
  b.Field("isFinished", &QuestStep::isFinished)
      .Field("questId", &QuestStep::questId)
      .Field("stepIndex", &QuestStep::stepIndex)
      .Field("nextTaskIndex", &QuestStep::nextTaskIndex)
      .Field("elapsedTime", &QuestStep::elapsedTime)
      .Method("FinishQuestStep", &QuestStep::FinishQuestStep)
      .Method("CheckQuestTime", &QuestStep::CheckQuestTime);
}

}  // namespace game
