/*
 * Reports a task step to analytics and finishes it. Start saves the level and task numbers and
 * sends the start checkpoint; a matching body entering the trigger, or a direct call, leads to
 * HandleTrigger, which sends the completion and then ends the step.
 */
#include "game/Gameplay/QuestSystem/LevelTaskHandler.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/QuestSystem/QuestManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

void LevelTaskHandler::Start() {
  ChangeState("", "");
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  QuestManager* manager = hub ? hub->questManager.Get() : nullptr;
  GameplayLevelsHandler* loader = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  // Both indices count from 0 and the reported numbers from 1, so index 0 becomes task 1; a
  // missing manager or loader also gives 1. The values are fixed here, so the completion carries
  // the same numbers as the start even if the list has moved on.
  taskId = (manager ? manager->currentQuestIndex : 0) + 1;
  currentLevel = (loader ? loader->currentLevelIndex : 0) + 1;
  // "Level_" already ends in the underscore the format adds again: Level__3_Task_1.
  taskName = fmt::format("{0}_{1}_Task_{2}", "Level_", currentLevel, taskId);
  engine::Log::Info("LevelTaskHandler Initialized: {0}", taskName);
  FirebaseFunnel::Task_Step(currentLevel, std::to_string(taskId), Quest_Task_status::start);
}

void LevelTaskHandler::OnTriggerEnter(engine::Collider* other) {
  if (other && other->gameObject()->CompareTag(triggerTag)) HandleTrigger();
}

void LevelTaskHandler::HandleTrigger() {
  ChangeState("", "");
  // Needs Start to have run: before that the fields hold their initial 0 unless loaded content
  // sets them.
  FirebaseFunnel::Task_Step(currentLevel, std::to_string(taskId), Quest_Task_status::complete);
  FinishQuestStep();
}

void LevelTaskHandler::Bind(engine::ClassBinder<LevelTaskHandler>& b) {
  b.Base<QuestStep>()
      .Field("triggerTag", &LevelTaskHandler::triggerTag, {.names = engine::ContentName::Tag})
      .Field("taskId", &LevelTaskHandler::taskId)
      .Field("taskName", &LevelTaskHandler::taskName)
      .Field("currentLevel", &LevelTaskHandler::currentLevel)
      .Method("HandleTrigger", &LevelTaskHandler::HandleTrigger);
}

}  // namespace game
