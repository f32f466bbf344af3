// One frame's trace of the laser beam through a staircase of mirrors (one ray query per mirror,
// one more that misses, and the polyline rewritten in place) beside the very same ray queries
// made raw in the same world; and a chain of prism boxes beside its raw queries. The ratio of
// each pair is the cost of the tracing itself.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/Puzzles/Light/LightRedirector.h"
#include "game/Puzzles/Light/LightReflection.h"
#include "game/Registration.h"

namespace {

constexpr float kSpacing = 5.f;

// The same ray queries, asked raw.
void Replay(const std::vector<engine::RayQuery>& queries) {
  for (const engine::RayQuery& q : queries) {
    engine::RayHit hit;
    engine::Physics::Raycast(q.origin, q.direction, hit, q.maxDistance, q.layerMask);
    benchmark::DoNotOptimize(hit.distance);
  }
}

// Mirrors turned so that the beam alternates +Z and +X, one mirror per turn.
struct MirrorStairs {
  explicit MirrorStairs(int mirrors) {
    engine::Log::SetConsole(false);
    game::RegisterAllTypes();
    for (int k = 0; k < mirrors; ++k) {
      auto* go = engine::GameObject::Create("Mirror");
      go->transform()->SetPosition({kSpacing * static_cast<float>((k + 1) / 2), 0.f, kSpacing * static_cast<float>(k / 2 + 1)});
      go->transform()->SetEulerAngles({0.f, -45.f, 0.f});
      go->AddComponent<engine::BoxCollider>()->SetSize({2.f, 2.f, 0.001f});  // thin: each bounce shifts the path by half the thickness
    }
    auto* emitter = engine::GameObject::Create("Emitter");
    emitter->AddComponent<engine::LineRenderer>();
    beam = emitter->AddComponent<game::LightReflection>();
    beam->lineRenderer = emitter->GetComponent<engine::LineRenderer>();
    beam->reflections = mirrors + 1;
    beam->maxLength = 10000.f;
    beam->ignoreMask = engine::Physics::AllLayers;
    engine::Physics::SyncTransforms();
    engine::Physics::SetRayLog(&queries);
    beam->Trace();
    engine::Physics::SetRayLog(nullptr);
  }
  engine::Engine engine;
  game::LightReflection* beam = nullptr;
  std::vector<engine::RayQuery> queries;
};

void BM_LightReflectionTrace(benchmark::State& state) {
  MirrorStairs s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.beam->Trace();
    benchmark::DoNotOptimize(s.beam->hit.distance);
  }
  state.counters["queries"] = static_cast<double>(s.queries.size());
  state.counters["points"] = static_cast<double>(s.beam->lineRenderer->positionCount());
}
BENCHMARK(BM_LightReflectionTrace)->Arg(1)->Arg(4)->Arg(16)->Arg(64);

void BM_RawRaycastsOfTheTrace(benchmark::State& state) {
  MirrorStairs s(static_cast<int>(state.range(0)));
  for (auto _ : state) Replay(s.queries);
  state.counters["queries"] = static_cast<double>(s.queries.size());
}
BENCHMARK(BM_RawRaycastsOfTheTrace)->Arg(1)->Arg(4)->Arg(16)->Arg(64);

// Prism boxes in a row, each sending the beam on to the next; the last one's ray misses.
struct PrismRow {
  explicit PrismRow(int boxes) {
    engine::Log::SetConsole(false);
    game::RegisterAllTypes();
    for (int i = 0; i < boxes; ++i) {
      auto* go = engine::GameObject::Create("Prism");
      go->transform()->SetPosition({3.f * static_cast<float>(i), 0.f, 0.f});
      go->AddComponent<engine::BoxCollider>();
      auto* box = go->AddComponent<game::LightRedirector>();
      box->lightBeam = go->AddComponent<engine::LineRenderer>();
      auto* exit = engine::GameObject::Create("Exit", go->transform());
      exit->transform()->SetPosition({3.f * static_cast<float>(i) + 0.6f, 0.f, 0.f});
      exit->transform()->SetEulerAngles({0.f, 90.f, 0.f});
      box->nextPoint = exit->transform();
      if (!first) first = box;
    }
    engine::Physics::SyncTransforms();
    engine::Physics::SetRayLog(&queries);
    first->EmitLight();
    engine::Physics::SetRayLog(nullptr);
  }
  engine::Engine engine;
  game::LightRedirector* first = nullptr;
  std::vector<engine::RayQuery> queries;
};

void BM_LightRedirectorChain(benchmark::State& state) {
  PrismRow s(static_cast<int>(state.range(0)));
  for (auto _ : state) s.first->EmitLight();
  state.counters["queries"] = static_cast<double>(s.queries.size());
}
BENCHMARK(BM_LightRedirectorChain)->Arg(16);

void BM_RawRaycastsOfTheChain(benchmark::State& state) {
  PrismRow s(static_cast<int>(state.range(0)));
  for (auto _ : state) Replay(s.queries);
  state.counters["queries"] = static_cast<double>(s.queries.size());
}
BENCHMARK(BM_RawRaycastsOfTheChain)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
