// The cost of one frame of level 1 in the season-1 scene (both players, the canvas, the task list,
// the tutorial running), beside an empty scene's frame in the same run. Goal: 20,000 simulated
// frames per wall second or more, a level's frame under 1% of a phone's 16.7 ms budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/device/Prefs.h"
#include "engine/device/PrefsFrameFlush.h"
#include "engine/device/PrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "game/Gameplay/QuestSystem/GameEventsManager.h"
#include "game/Gameplay/Tutorial/TutorialManager.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/Registration.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct World {
  World() {
    game::RegisterAllTypes();
    engine::Statics::ResetAll();
    engine::Log::SetConsole(false);
    engine::Log::SetCapture(false);
    engine::PrefsFrameFlush::Install(prefs.get());
  }
  ~World() {
    engine.reset();
    engine::Prefs::SetStore(nullptr);
  }
  std::unique_ptr<engine::PrefsStore> prefs{new engine::PrefsStore(engine::PrefsStore::InMemory())};
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
};

// Wall seconds per frame of an engine with nothing loaded.
double EmptyFrameSeconds() {
  World w;
  for (int i = 0; i < 100; ++i) w.engine->Step(kFrame);
  const int n = 20000;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) w.engine->Step(kFrame);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}

void BM_EmptySceneFrame(benchmark::State& state) {
  World w;
  for (auto _ : state) w.engine->Step(kFrame);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptySceneFrame);

void BM_Level1Frame(benchmark::State& state) {
  const double empty = EmptyFrameSeconds();
  World w;
  game::LevelSelectionManager::currentLevelIndex = 0;
  if (!engine::SceneManager::LoadSceneNow("Gameplay_Main_Season1_new")) {
    state.SkipWithError("the season-1 scene did not load");
    return;
  }
  // Past the intro and the task list's start: the characters stand in the level, the tutorial
  // shows its first step and the first task waits.
  for (int i = 0; i < 180; ++i) w.engine->Step(kFrame);
  if (!game::GameEventsManager::instance || !game::TutorialManager::IsPending()) {
    state.SkipWithError("level 1 is not running its tutorial");
    return;
  }
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) w.engine->Step(kFrame);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.SetItemsProcessed(state.iterations());
  const double perFrame = seconds / static_cast<double>(state.iterations());
  state.counters["x_empty_frame"] = perFrame / empty;
  state.counters["budget_share_%"] = perFrame / (1.0 / 60) * 100.0;
}
BENCHMARK(BM_Level1Frame)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
