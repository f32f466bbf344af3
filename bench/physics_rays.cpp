// Rays per second against 1,000 static boxes: our Physics::Raycast (sync check, broadphase,
// exact shapes) beside Bullet's own rayTest on the very same Bullet world.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Registration.h"

namespace {

constexpr int kBoxes = 1000;
constexpr int kRays = 1024;
constexpr float kField = 100.f;
constexpr float kLength = 60.f;

struct Scene {
  Scene() {
    engine::Log::SetConsole(false);
    game::RegisterAllTypes();
    // Each benchmark builds its own Scene, so the fixed seed is what gives both the same boxes and
    // rays and makes their figures comparable.
    engine::Random::InitState(11);
    for (int i = 0; i < kBoxes; ++i) {
      auto* go = engine::GameObject::Create("Box");
      go->transform()->SetPosition(
          {engine::Random::Range(0.f, kField), engine::Random::Range(0.f, kField), engine::Random::Range(0.f, kField)});
      go->transform()->SetRotation(engine::Quat::Euler(0, engine::Random::Range(0.f, 90.f), 0));
      go->AddComponent<engine::BoxCollider>()->SetSize(
          {engine::Random::Range(1.f, 4.f), engine::Random::Range(1.f, 4.f), engine::Random::Range(1.f, 4.f)});
    }
    for (int i = 0; i < kRays; ++i) {
      engine::Vector3 o(engine::Random::Range(0.f, kField), engine::Random::Range(0.f, kField),
                        engine::Random::Range(0.f, kField));
      engine::Vector3 d(engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f));
      origins.push_back(o);
      // Unit length turns kLength into a plain distance: BM_BulletRayTest ends its ray at origin +
      // direction * 60, the same length that BM_PhysicsRaycast hands to Raycast.
      directions.push_back(engine::Vec3::Normalize(d));
    }
    // Done once here, outside the timed loops, because BM_BulletRayTest queries the Bullet world
    // directly and makes no sync call of its own.
    engine::Physics::SyncTransforms();
  }
  // Members are built before the constructor body runs, so the engine already exists when the body
  // creates objects. Being declared first, it is also destroyed last.
  engine::Engine engine;
  std::vector<engine::Vector3> origins, directions;
};

void BM_PhysicsRaycast(benchmark::State& state) {
  Scene s;
  long long hits = 0;
  size_t i = 0;
  for (auto _ : state) {
    engine::RayHit hit;
    hits += engine::Physics::Raycast(s.origins[i], s.directions[i], hit, kLength);
    benchmark::DoNotOptimize(hit.distance);
    // The rays are reused in a cycle, index 1023 being followed by 0, so the iteration count may
    // exceed kRays.
    i = (i + 1) % kRays;
  }
  // A ray adds 0 or 1 to hits, so the share lies between 0 and 1. Close shares in the two
  // benchmarks show that they did comparable work.
  state.counters["hit share"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsRaycast);

void BM_BulletRayTest(benchmark::State& state) {
  Scene s;
  btDiscreteDynamicsWorld* world = s.engine.System<engine::PhysicsWorld>().bulletWorld();
  long long hits = 0;
  size_t i = 0;
  for (auto _ : state) {
    engine::Vector3 o = s.origins[i], e = o + s.directions[i] * kLength;
    btVector3 from(o.x, o.y, o.z), to(e.x, e.y, e.z);
    // The callback keeps the closest fraction found so far, so it has to be new for each ray; a
    // reused one would reject hits farther than an earlier ray's.
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    world->rayTest(from, to, cb);
    hits += cb.hasHit();
    benchmark::DoNotOptimize(cb.m_closestHitFraction);
    i = (i + 1) % kRays;
  }
  state.counters["hit share"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BulletRayTest);

}  // namespace

BENCHMARK_MAIN();
