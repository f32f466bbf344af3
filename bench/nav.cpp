// Navigation: a monster-to-player path query on a courtyard laid out like the monster level
// (walkable ground, a raised dais, pillars, two statue zones of obstacles), through our agent and
// through NavWorld, beside the very same query made straight on Detour's mesh; and the mesh build
// at scene load as the number of walkable colliders grows, beside loading the same scene without
// walkable ground.
#include <benchmark/benchmark.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <string>
#include <vector>

#include "engine/character/NavAgent.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/device/Prefs.h"
#include "engine/device/PrefsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/Registration.h"

namespace {

using engine::Vector3;

void Quiet() {
  engine::Log::SetConsole(false);
  engine::Log::SetCapture(false);
  game::RegisterAllTypes();
}

// Where the player stands in turn: around and between the statues, so that each query differs
// from the one before and must be planned anew.
const std::vector<Vector3> kPlayerSpots = {{14, 0, 10}, {16, 0, -9}, {3, 0, 11},  {-2, 0, -10},
                                           {12, 0, 1},  {17, 0, 4},  {6, 0.25f, 0}, {9, 0, -12}};
const Vector3 kMonster(-17, 0, -11);

struct Courtyard {
  Courtyard() {
    Quiet();
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::NavWalkable>();
    auto box = [&](const std::string& name, const Vector3& top, const Vector3& size) {
      engine::GameObject* go = engine::GameObject::Create(name);
      go->transform()->SetParent(ground->transform());
      go->transform()->SetPosition(top - Vector3(0, size.y * 0.5f, 0));
      go->AddComponent<engine::BoxCollider>()->SetSize(size);
    };
    for (int i = 0; i < 4; ++i) box("Floor", Vector3(-15 + 10 * i, 0, 0), Vector3(10, 1, 30));
    box("Dais", Vector3(6, 0.25f, 0), Vector3(6, 0.25f, 8));  // one step up
    for (int i = 0; i < 6; ++i) box("Pillar", Vector3(-12 + 5 * i, 4, (i % 2) ? 6.0f : -6.0f), Vector3(1.5f, 4, 1.5f));
    auto statue = [&](const Vector3& foot, const Vector3& size, float yaw) {
      engine::GameObject* go = engine::GameObject::Create("Statue");
      go->transform()->SetPosition(foot + Vector3(0, size.y * 0.5f, 0));
      go->transform()->SetEulerAngles(Vector3(0, yaw, 0));
      go->AddComponent<engine::NavObstacle>()->SetSize(size);
    };
    for (int zone = 0; zone < 2; ++zone)
      for (int i = 0; i < 4; ++i)
        statue(Vector3(-4 + 14 * zone + 3 * (i % 2), 0, -8 + 16 * zone + (i / 2) * 3 - 1.5f), Vector3(1.2f, 3, 1.2f),
               15.0f * i);
    engine::GameObject* monster = engine::GameObject::Create("Monster");
    monster->transform()->SetPosition(kMonster);
    agent = monster->AddComponent<engine::NavAgent>();
    mesh = engine::NavWorld::Current().Mesh();
  }
  engine::Engine engine;
  engine::NavAgent* agent = nullptr;
  engine::NavMesh* mesh = nullptr;
};

void BM_NavAgentPathQuery(benchmark::State& state) {
  Courtyard c;
  size_t i = 0, corners = 0;
  for (auto _ : state) {
    c.agent->SetDestination(kPlayerSpots[i]);
    c.agent->Tick(0.0f);  // plans, does not move
    corners += c.agent->pathCorners().size();
    i = (i + 1) % kPlayerSpots.size();
  }
  state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(state.iterations());
  state.counters["polygons"] = c.mesh->polygonCount();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NavAgentPathQuery);

void BM_NavWorldPathQuery(benchmark::State& state) {
  Courtyard c;
  engine::NavWorld& world = engine::NavWorld::Current();
  size_t i = 0, corners = 0;
  for (auto _ : state) {
    engine::NavPath path = world.FindPath(kMonster, kPlayerSpots[i]);
    corners += path.corners.size();
    i = (i + 1) % kPlayerSpots.size();
  }
  state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NavWorldPathQuery);

// Baseline: the same two nearest-polygon look-ups, polygon path and corner path on Detour itself,
// into fixed buffers.
// Nearest polygons, polygon path and corner path straight on Detour, into fixed buffers, from one
// point to each of `spots` in turn.
void DetourQueries(benchmark::State& state, const dtNavMeshQuery* query, const Vector3& from,
                   const std::vector<Vector3>& spots) {
  dtQueryFilter filter;
  const float half[3] = {0.5f, 2.0f, 0.5f};
  dtPolyRef polys[512];
  float corners[256 * 3];
  size_t i = 0, total = 0;
  for (auto _ : state) {
    const float a[3] = {from.x, from.y, from.z};
    const float b[3] = {spots[i].x, spots[i].y, spots[i].z};
    float start[3], end[3];
    dtPolyRef startRef = 0, endRef = 0;
    query->findNearestPoly(a, half, &filter, &startRef, start);
    query->findNearestPoly(b, half, &filter, &endRef, end);
    int count = 0, cornerCount = 0;
    query->findPath(startRef, endRef, start, end, &filter, polys, &count, 512);
    query->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount, 256);
    total += static_cast<size_t>(cornerCount);
    i = (i + 1) % spots.size();
  }
  state.counters["corners"] = static_cast<double>(total) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}

void BM_DetourPathQuery(benchmark::State& state) {
  Courtyard c;
  DetourQueries(state, c.mesh->detourQuery(), kMonster, kPlayerSpots);
}
BENCHMARK(BM_DetourPathQuery);

// The monster level as the game plays it: the season-2 scene entered at level 16, past its intro.
// The monster's own agent plans to where the player stands and to spots around the statues.
struct MonsterLevel {
  MonsterLevel() {
    Quiet();
    engine::Statics::ResetAll();
    engine::Prefs::SetStore(&prefs);
    game::LevelSelectionManager::currentLevelIndex = 15;
    loaded = engine::SceneManager::LoadSceneNow("Gameplay_Main_Season2_new");
    for (int i = 0; loaded && i < 120; ++i) engine.Step(1.0 / 60);
    engine::GameObject* monster = engine::GameObject::Find("Monster");
    agent = monster ? monster->GetComponent<engine::NavAgent>() : nullptr;
    mesh = engine::NavWorld::Current().Mesh();
  }
  ~MonsterLevel() { engine::Prefs::SetStore(nullptr); }
  bool Ready(benchmark::State& state) const {
    if (loaded && agent && mesh) return true;
    state.SkipWithError("the monster level did not load with its monster and mesh");
    return false;
  }
  engine::PrefsStore prefs{engine::PrefsStore::InMemory()};
  engine::Engine engine;
  bool loaded = false;
  engine::NavAgent* agent = nullptr;
  engine::NavMesh* mesh = nullptr;
};

// On the level's ground: along the road, beside the statues, by the levers and the exit.
const std::vector<Vector3> kLevelSpots = {{-2, 0, 1}, {-2, 0, 9}, {-4, 0, 5.5}, {0, 0, 5.5},
                                          {-2, 0, 15}, {2, 0, 20}, {-6, 0, 26}, {0, 0, 29}};

void BM_MonsterLevelAgentPathQuery(benchmark::State& state) {
  MonsterLevel level;
  if (!level.Ready(state)) return;
  size_t i = 0, corners = 0;
  for (auto _ : state) {
    level.agent->SetDestination(kLevelSpots[i]);
    level.agent->Tick(0.0f);
    corners += level.agent->pathCorners().size();
    i = (i + 1) % kLevelSpots.size();
  }
  state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(state.iterations());
  state.counters["polygons"] = level.mesh->polygonCount();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MonsterLevelAgentPathQuery);

// Baseline: the same queries straight on Detour, on the level's own mesh.
void BM_MonsterLevelDetourPathQuery(benchmark::State& state) {
  MonsterLevel level;
  if (!level.Ready(state)) return;
  DetourQueries(state, level.mesh->detourQuery(), level.agent->transform()->position(), kLevelSpots);
}
BENCHMARK(BM_MonsterLevelDetourPathQuery);

// A square grid of n floor tiles of 4 m, every third one a 25 cm step up, as scene text; with or
// without the walkable mark on their parent.
std::string GroundScene(int n, bool walkable) {
  int side = 1;
  while (side * side < n) ++side;
  std::string tiles;
  for (int k = 0; k < n; ++k) {
    const float top = (k % 3 == 0) ? 0.25f : 0.0f;
    if (!tiles.empty()) tiles += ",";
    tiles += "{\"name\": \"Tile\", \"position\": [" + std::to_string(4 * (k % side)) + ", " +
             std::to_string(top - 0.5f) + ", " + std::to_string(4 * (k / side)) +
             "], \"components\": [{\"type\": \"BoxCollider\", \"fields\": {\"size\": [4, 1, 4]}}]}";
  }
  const std::string mark = walkable ? R"("components": [{"type": "NavWalkable"}], )" : "";
  return R"({"objects": [{"name": "Ground", )" + mark + R"("children": [)" + tiles + "]}]}";
}

void LoadGround(benchmark::State& state, bool walkable) {
  Quiet();
  const int n = static_cast<int>(state.range(0));
  const std::string text = GroundScene(n, walkable);
  int polygons = 0;
  for (auto _ : state) {
    engine::Engine e;
    engine::SceneManager::LoadSceneFromText("Ground", text);
    engine::NavMesh* mesh = engine::NavWorld::Current().Mesh();  // built here, as for the first path
    polygons = mesh ? mesh->polygonCount() : 0;
    benchmark::DoNotOptimize(polygons);
  }
  state.counters["colliders"] = n;
  state.counters["polygons"] = polygons;
}

void BM_SceneLoadWithNavMesh(benchmark::State& state) { LoadGround(state, true); }
BENCHMARK(BM_SceneLoadWithNavMesh)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMillisecond);

// Baseline: the same scene, nothing walkable, no mesh.
void BM_SceneLoadWithoutNavMesh(benchmark::State& state) { LoadGround(state, false); }
BENCHMARK(BM_SceneLoadWithoutNavMesh)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
