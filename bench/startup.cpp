// The start-up road of a new installation, from the logo scene's load to the first frame in which
// the first level's controls are given, in wall time (goal: under 0.5 s); and the cost of one level
// change after N earlier ones (N = 1, 4, 16, 64), each through the gameplay screen's loading panel
// and the scene loader up to the controls again (goal: the load at N = 64 within 1.2x of N = 1, so
// nothing piles up across loads).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "engine/device/PrefsFrameFlush.h"
#include "engine/device/PrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PointerDriver.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Registration.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kControls = "GameplayCanvas/HudNavigation/GamePlayPanel/SwitchButton";

struct Road {
  Road() {
    game::RegisterAllTypes();
    engine::Statics::ResetAll();
    engine::Log::SetConsole(false);
    engine::Log::SetCapture(false);
    engine::PrefsFrameFlush::Install(prefs.get());
    engine::Device::Load("default");
  }
  ~Road() {
    engine.reset();
    engine::Prefs::SetStore(nullptr);
  }
  // Steps until `done` holds; false after `seconds` of simulated time.
  bool StepUntil(const std::function<bool()>& done, double seconds = 60) {
    for (int i = 0; i < seconds / kFrame; ++i) {
      if (done()) return true;
      engine->Step(kFrame);
    }
    return done();
  }
  bool Shown(const char* path) { return engine::GameObject::Find(path) != nullptr; }
  // A new installation from the logo to the first level's controls, as a player goes through it.
  bool PlayToTheFirstLevel() {
    if (!engine::SceneManager::LoadSceneNow("LogoScreen")) return false;
    if (!StepUntil([&] { return Shown("VideoCanvas/VideoPanel/SkipButton"); })) return false;
    engine::PointerDriver::Click("VideoCanvas/VideoPanel/SkipButton");
    if (!StepUntil([&] { return Shown("VideoCanvas/LanguageSelectionPanel/ConfirmButton"); })) return false;
    engine::PointerDriver::Click("VideoCanvas/LanguageSelectionPanel/ConfirmButton");
    return StepUntil([&] { return Shown(kControls); });
  }
  // Back into the level through the loading panel, as the level panels do.
  bool ChangeLevel() {
    auto* hub = game::FiniteStateHandler::instance.Get();
    if (!hub || !hub->gameplayUIStateManager) return false;
    hub->gameplayUIStateManager->SwitchToLoadingScreen("Gameplay_Main");
    if (!StepUntil([&] { return !Shown(kControls); })) return false;
    return StepUntil([&] { return Shown(kControls); });
  }

  std::unique_ptr<engine::PrefsStore> prefs{new engine::PrefsStore(engine::PrefsStore::InMemory())};
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
};

void BM_NewInstallationRoad(benchmark::State& state) {
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto road = std::make_unique<Road>();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const bool reached = road->PlayToTheFirstLevel();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    road.reset();
    state.ResumeTiming();
    if (!reached) {
      state.SkipWithError("the road did not reach the first level's controls");
      return;
    }
    worst = std::max(worst, seconds);
  }
  state.counters["worst_wall_s"] = worst;
  state.counters["goal_wall_s"] = 0.5;
}
BENCHMARK(BM_NewInstallationRoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LevelChangeAfter(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Road road;
    bool ok = road.PlayToTheFirstLevel();
    for (int i = 1; ok && i < n; ++i) ok = road.ChangeLevel();
    if (!ok) {
      state.SkipWithError("a level change did not give the controls back");
      return;
    }
    state.ResumeTiming();
    ok = road.ChangeLevel();
    state.PauseTiming();
    if (!ok) {
      state.SkipWithError("the measured level change did not give the controls back");
      return;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelChangeAfter)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
