#pragma once
// A gameplay scene with a task list: the event hub, the task-list manager on its own object
// (switched off, as the scene leaves it until the level starts it), the level loader holding one
// level controller with a task list of `steps` steps (content templates Tasks/Step1..3, trigger
// volumes 10, 20 and 30 units in front of the manager) and a ghost hint per step, and the hint-by-ad button.
#include <memory>

#include "engine/device/Analytics.h"
#include "engine/scene/SceneFile.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/QuestSystem/GameEventsManager.h"
#include "game/Gameplay/QuestSystem/LevelTaskHandler.h"
#include "game/Gameplay/QuestSystem/QuestInfoSO.h"
#include "game/Gameplay/QuestSystem/QuestManager.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "tests/game/gameplay/GameplayWorld.h"

namespace tasks_test {

class TaskWorld : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    GameplayWorld::SetUp();
    record->_gameData.IsTutorialComplete = false;  // the tutorial was played: hint timers run
    events = Create("GameEvents")->AddComponent<game::GameEventsManager>();
    managerObject = Create("QuestManager");
    managerObject->SetActive(false);
    manager = managerObject->AddComponent<game::QuestManager>();
    manager->loadQuestState = false;
    hub->questManager = manager;
    hub->questManagerParent = managerObject;
    watchAd = Create("WatchAd", canvas->transform());
    watchAd->SetActive(false);
    ui->gameplayUIPanel->GameplayWatchAdbtn = watchAd;
    info = std::make_unique<game::QuestInfoSO>();
    info->id = "Level_Tasks";
  }
  void TearDown() override { engine::Object::DestroyImmediate(managerObject); }

  // Level `levelIndex` of a scene of `levelIndex + 1` levels, with `steps` steps of `taskSeconds`.
  void BuildLevel(int steps, std::vector<float> taskSeconds = {}, int levelIndex = 0) {
    for (int i = 0; i < steps; ++i)
      info->questStepPrefabs.emplace_back(engine::Templates::Get("Tasks/Step" + std::to_string(i % 3 + 1)));
    info->taskTime = std::move(taskSeconds);
    auto* levelObject = Create("Level");
    levelObject->SetActive(false);
    level = levelObject->AddComponent<game::LevelHandler>();
    level->questObject = info.get();
    for (int i = 0; i < steps; ++i) {
      game::HintProperties hint;
      hint.ghostParticle = Create("Ghost" + std::to_string(i));
      level->LevelHint.push_back(hint);
    }
    auto* loaderObject = Create("Loader");
    loaderObject->SetActive(false);
    loader = loaderObject->AddComponent<game::GameplayLevelsHandler>();
    loader->levelArrayIndex.resize(static_cast<size_t>(levelIndex) + 1);
    loader->levelArrayIndex[static_cast<size_t>(levelIndex)] = level;
    loader->currentLevelIndex = levelIndex;
    game::LevelSelectionManager::currentLevelIndex = levelIndex;
    hub->gameplayLevelsHandler = loader;
  }

  // The level's start of the task list: the manager switched on, then the start event.
  void StartTaskList() {
    managerObject->SetActive(true);
    Step();
    events->questEvents->StartQuest(info->id);
  }

  game::Quest* quest() { return manager->GetQuestById(info->id); }
  game::LevelTaskHandler* CurrentStep() const {
    for (engine::Transform* child : managerObject->transform()->children())
      if (auto* s = child->gameObject()->GetComponent<game::LevelTaskHandler>(); s && !s->isFinished) return s;
    return nullptr;
  }
  int LiveSteps() const {
    int n = 0;
    for (engine::Transform* child : managerObject->transform()->children())
      if (auto* s = child->gameObject()->GetComponent<game::LevelTaskHandler>(); s && !s->isFinished) ++n;
    return n;
  }
  // level_checkpoint events with that task number and status.
  static int Checkpoints(const std::string& task, const std::string& status) {
    return Events("level_checkpoint", "checkpoint_num", task, status);
  }
  // Events named `name` whose parameter `key` reads `value` (as text) and whose status is `status`.
  static int Events(const std::string& name, const std::string& key, const std::string& value,
                    const std::string& status) {
    int n = 0;
    for (const auto& e : engine::Analytics::events()) {
      const auto* p = e.Find(key);
      const auto* st = e.Find("status");
      if (e.name == name && p && st && Text(p->value) == value && Text(st->value) == status) ++n;
    }
    return n;
  }
  static std::string Text(const engine::Analytics::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return engine::Analytics::Describe(v);
  }

  game::GameEventsManager* events = nullptr;
  engine::GameObject* managerObject = nullptr;
  game::QuestManager* manager = nullptr;
  engine::GameObject* watchAd = nullptr;
  std::unique_ptr<game::QuestInfoSO> info;
  game::LevelHandler* level = nullptr;
  game::GameplayLevelsHandler* loader = nullptr;
};

}  // namespace tasks_test
