// Costs of the engine core, each beside a baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/PrefsStore.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/Registration.h"

namespace {

struct Counter : engine::Script {
  int n = 0;
  void Update() override { benchmark::DoNotOptimize(++n); }
  static void Bind(engine::ClassBinder<Counter>& b) { b.Field("n", &Counter::n); }
};

struct Quiet {
  Quiet() {
    engine::Log::SetConsole(false);
    engine::Log::SetCapture(false);
    game::RegisterAllTypes();
    engine::TypeRegistry::Register<Counter>("BenchCounter");
  }
};

// Frame cost per active behaviour with Update: one frame over N behaviours.
void BM_FrameUpdate(benchmark::State& state) {
  Quiet q;
  engine::Engine e;
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("o")->AddComponent<Counter>();
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameUpdate)->Arg(1000)->Arg(10000);

// Baseline: a plain virtual-call loop over the same behaviours, without the engine.
void BM_PlainVirtualLoop(benchmark::State& state) {
  Quiet q;
  engine::Engine e;
  std::vector<engine::Script*> objs;
  for (int i = 0; i < state.range(0); ++i) objs.push_back(engine::GameObject::Create("o")->AddComponent<Counter>());
  for (auto _ : state)
    for (auto* o : objs) o->Update();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000);

struct Looper : engine::Script {
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame();
  }
};

// Routine resume cost: N routines each resumed once per frame, minus an empty frame.
void BM_RoutineResume(benchmark::State& state) {
  Quiet q;
  engine::Engine e;
  auto* host = engine::GameObject::Create("host")->AddComponent<Looper>();
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(host->Loop());
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Arg(10000);

void BM_EmptyFrame(benchmark::State& state) {
  Quiet q;
  engine::Engine e;
  for (auto _ : state) e.Step(1.0 / 60);
}
BENCHMARK(BM_EmptyFrame);

std::string SceneText(int objects) {
  std::string s = R"({"objects": [)";
  for (int i = 0; i < objects; ++i) {
    if (i) s += ",";
    s += R"({"name": "o)" + std::to_string(i) +
         R"(", "position": [1, 2, 3], "components": [{"type": "BenchCounter", "fields": {"n": 1}},)"
         R"({"type": "BenchCounter", "fields": {"n": 2}}, {"type": "BenchCounter", "fields": {"n": 3}}]})";
  }
  return s + "]}";
}

// Loading a scene of 1,000 objects with three components each.
void BM_SceneLoad1000(benchmark::State& state) {
  Quiet q;
  engine::Engine e;
  std::string text = SceneText(1000);
  for (auto _ : state) engine::SceneManager::LoadSceneFromText("Bench", text);
}
BENCHMARK(BM_SceneLoad1000)->Unit(benchmark::kMillisecond);

// Baseline: parsing the same text alone.
void BM_SceneParseOnly(benchmark::State& state) {
  std::string text = SceneText(1000);
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
}
BENCHMARK(BM_SceneParseOnly)->Unit(benchmark::kMillisecond);

// Prefs save of 100 keys to a file (temporary file, sync, rename).
void BM_PrefsSave100(benchmark::State& state) {
  Quiet q;
  auto dir = std::filesystem::temp_directory_path() / "twofold-bench-prefs";
  std::filesystem::create_directories(dir);
  auto store = engine::PrefsStore::InFile(dir / "prefs.json");
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 100; ++i) store.SetInt("key" + std::to_string(i), i + round);
    store.Flush();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSave100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
