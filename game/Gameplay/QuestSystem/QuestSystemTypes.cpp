/*
 * Makes the task-list classes and the QuestState names known to the engine in one call, and hands
 * it the reset of the event hub's static instance.
 */
#include "game/Gameplay/QuestSystem/QuestSystemTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/QuestSystem/GameEventsManager.h"
#include "game/Gameplay/QuestSystem/GlobalConstants.h"
#include "game/Gameplay/QuestSystem/HintSystemTrigger.h"
#include "game/Gameplay/QuestSystem/LevelTaskHandler.h"
#include "game/Gameplay/QuestSystem/QuestData.h"
#include "game/Gameplay/QuestSystem/QuestInfoSO.h"
#include "game/Gameplay/QuestSystem/QuestManager.h"

namespace game {

void RegisterQuestSystemTypes() {
  using engine::TypeRegistry;
  // The numbers repeat the enum's own values and must change with them: IN_PROGRESS is 2 in both
  // places.
  engine::EnumNames::Register<QuestState>({{"REQUIREMENTS_NOT_MET", 0}, {"CAN_START", 1}, {"IN_PROGRESS", 2},
                                           {"CAN_FINISH", 3}, {"FINISHED", 4}});
  TypeRegistry::Register<QuestInfoSO>("QuestInfoSO");
  TypeRegistry::Register<GameEventsManager>("GameEventsManager");
  TypeRegistry::Register<GlobalConstants>("GlobalConstants");
  TypeRegistry::Register<QuestManager>("QuestManager");
  // QuestStep has a pure virtual method, so no plain QuestStep object can exist; concrete steps
  // derive from it.
  TypeRegistry::Register<QuestStep>("QuestStep");
  TypeRegistry::Register<LevelTaskHandler>("LevelTaskHandler");
  TypeRegistry::Register<HintSystemTrigger>("HintSystemTrigger");
  // The static pointer is not tied to a scene's lifetime, so its reset is registered separately.
  engine::Statics::Register("GameEventsManager", [] { GameEventsManager::instance.Reset(); });
}

}  // namespace game
