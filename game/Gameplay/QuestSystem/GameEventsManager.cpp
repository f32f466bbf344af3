/*
 * Creates the event groups when the hub wakes and passes two bound calls on to the input group.
 * Before Awake the groups are null, so those calls then do nothing.
 */
#include "game/Gameplay/QuestSystem/GameEventsManager.h"

#include "engine/core/Log.h"

namespace game {

engine::Ref<GameEventsManager> GameEventsManager::instance;

void GameEventsManager::Awake() {
  // A second hub is logged but not refused; the lines below still make it the current one.
  if (instance) engine::Log::Error("Found more than one Game Events Manager in the scene.");
  instance = this;
  inputEvents = std::make_unique<game::InputEvents>();
  playerEvents = std::make_unique<game::PlayerEvents>();
  goldEvents = std::make_unique<game::GoldEvents>();
  miscEvents = std::make_unique<game::MiscEvents>();
  questEvents = std::make_unique<game::QuestEvents>();
}

void GameEventsManager::QuestLogTogglePressed() {
  if (inputEvents) inputEvents->QuestLogTogglePressed();
}

void GameEventsManager::QuestLogStartTaskPressed() {
  // Starting the task list is raised as the submit event; there is no event of its own for it.
  if (inputEvents) inputEvents->SubmitPressed();
}

void GameEventsManager::Bind(engine::ClassBinder<GameEventsManager>& b) {
  b.Method("QuestLogTogglePressed", &GameEventsManager::QuestLogTogglePressed)
      .Method("QuestLogStartTaskPressed", &GameEventsManager::QuestLogStartTaskPressed);
}

}  // namespace game
