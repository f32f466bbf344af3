// Trigger processing per physics step: 1,000 kinematic balls moved by code among 100 trigger
// volumes, beside Bullet alone detecting the same overlaps (ghost-like objects, no messages).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Registration.h"

namespace {

constexpr int kVolumes = 100;    // a 10 x 10 grid of 4 m boxes, 10 m apart
constexpr int kMovers = 1000;    // balls of radius 0.5
constexpr float kField = 100.f;  // the square they wander in
constexpr float kStep = 0.02f;

struct EnterCounter : engine::Script {
  long long enters = 0, exits = 0;
  void OnTriggerEnter(engine::Collider*) override { ++enters; }
  void OnTriggerExit(engine::Collider*) override { ++exits; }
};

struct Mover {
  engine::Vector3 position, velocity;
  // Moves one step and wraps at the edges of the square. The top speed of 8 covers 0.16 m in a
  // step of 0.02 s, so adding or subtracting kField once is enough: 99.9 + 0.16 becomes 0.06.
  void Advance() {
    position += velocity * kStep;
    // Axes 0 and 2 are x and z; the height stays at 1, level with the volume centres.
    for (int a : {0, 2}) {
      // The order of the two tests matters: a tiny negative value plus 100 can round to exactly
      // 100, which the second test then brings back to 0.
      if (position[a] < 0.f) position[a] += kField;
      if (position[a] >= kField) position[a] -= kField;
    }
  }
};

std::vector<Mover> MakeMovers() {
  // Reseeding here gives both benchmarks identical start positions and velocities, so they go
  // through the same overlaps.
  engine::Random::InitState(7);
  std::vector<Mover> out;
  for (int i = 0; i < kMovers; ++i)
    out.push_back({{engine::Random::Range(0.f, kField), 1.f, engine::Random::Range(0.f, kField)},
                   {engine::Random::Range(-8.f, 8.f), 0.f, engine::Random::Range(-8.f, 8.f)}});
  return out;
}

// Row and column come from the index by integer division and remainder: volume 23 has column 3 and
// row 2, so its centre is (35, 1, 25).
engine::Vector3 VolumeCentre(int i) { return {5.f + 10.f * static_cast<float>(i % 10), 1.f, 5.f + 10.f * static_cast<float>(i / 10)}; }

void BM_TriggerStep(benchmark::State& state) {
  engine::Log::SetConsole(false);
  game::RegisterAllTypes();
  engine::Engine e;
  std::vector<EnterCounter*> counters;
  for (int i = 0; i < kVolumes; ++i) {
    auto* go = engine::GameObject::Create("Volume");
    go->transform()->SetPosition(VolumeCentre(i));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 4, 4});
    box->SetIsTrigger(true);
    // The pointer is only borrowed from the object that holds the component; it is read after the
    // loop, while the engine is still alive.
    counters.push_back(go->AddComponent<EnterCounter>());
  }
  std::vector<Mover> movers = MakeMovers();
  std::vector<engine::Transform*> balls;
  for (auto& m : movers) {
    auto* go = engine::GameObject::Create("Ball");
    go->transform()->SetPosition(m.position);
    go->AddComponent<engine::SphereCollider>();
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    balls.push_back(go->transform());
  }
  auto& world = e.System<engine::PhysicsWorld>();
  // One step before the timed loop keeps the first processing of the 1,100 new objects out of the
  // measurement.
  e.Step(kStep);
  long long steps = 0, pairs = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < movers.size(); ++i) {
      movers[i].Advance();
      balls[i]->SetPosition(movers[i].position);
    }
    e.Step(kStep);
    // Read after each step, so the sum divided by steps is the average number of overlapping
    // pairs.
    pairs += world.triggerPairCount();
    ++steps;
  }
  long long enters = 0;
  for (auto* c : counters) enters += c->enters;
  state.counters["pairs/step"] = benchmark::Counter(static_cast<double>(pairs) / static_cast<double>(steps));
  state.counters["enters/step"] = benchmark::Counter(static_cast<double>(enters) / static_cast<double>(steps));
  // One item is one ball moved through one step, which makes the item rate comparable with the
  // Bullet baseline.
  state.SetItemsProcessed(state.iterations() * kMovers);
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

// Baseline: Bullet by itself with the same layout, counting overlaps from its contact manifolds.
void BM_BulletOverlapStep(benchmark::State& state) {
  // The world keeps pointers to these four objects, so they are declared before it and outlive it
  // when the locals are destroyed in reverse order.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  // Bullet takes half extents, so 2 gives the same 4 m box as SetSize({4, 4, 4}) in
  // BM_TriggerStep.
  btBoxShape box(btVector3(2, 2, 2));
  btSphereShape sphere(0.5f);
  std::vector<std::unique_ptr<btCollisionObject>> volumes;
  for (int i = 0; i < kVolumes; ++i) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(&box);
    engine::Vector3 c = VolumeCentre(i);
    obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z)));
    obj->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Group and mask must agree on both sides: volumes accept only the balls' group and balls only
    // the volumes' group. Ball against ball and volume against volume are therefore dropped in the
    // broadphase.
    world.addCollisionObject(obj.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::KinematicFilter);
    volumes.push_back(std::move(obj));
  }
  std::vector<Mover> movers = MakeMovers();
  std::vector<std::unique_ptr<btRigidBody>> balls;
  for (auto& m : movers) {
    // There is no motion state, so Bullet uses the transform that the loop sets on the body
    // directly.
    btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, &sphere);
    info.m_startWorldTransform.setOrigin(btVector3(m.position.x, m.position.y, m.position.z));
    auto rb = std::make_unique<btRigidBody>(info);
    rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Keeps Bullet from putting a ball to sleep, whatever velocity it works out for it.
    rb->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(rb.get(), btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::SensorTrigger);
    balls.push_back(std::move(rb));
  }
  // With zero substeps allowed, Bullet takes a single variable step of exactly kStep, with no
  // accumulation or interpolation.
  world.stepSimulation(kStep, 0, kStep);
  long long steps = 0, pairs = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < movers.size(); ++i) {
      movers[i].Advance();
      balls[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                              btVector3(movers[i].position.x, movers[i].position.y, movers[i].position.z)));
    }
    world.stepSimulation(kStep, 0, kStep);
    // A manifold may exist for a pair that is merely close, with no points or with points at a
    // positive distance. A pair counts once, at its first point that touches or penetrates.
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      btPersistentManifold* man = dispatcher.getManifoldByIndexInternal(m);
      for (int p = 0; p < man->getNumContacts(); ++p)
        if (man->getContactPoint(p).getDistance() <= 0.f) {
          ++pairs;
          break;
        }
    }
    ++steps;
  }
  // The volumes and balls are declared after the world and so are destroyed before it; taking them
  // out first leaves the world no dangling pointers for its own destructor to visit.
  for (auto& b : balls) world.removeRigidBody(b.get());
  for (auto& v : volumes) world.removeCollisionObject(v.get());
  state.counters["pairs/step"] = benchmark::Counter(static_cast<double>(pairs) / static_cast<double>(steps));
  state.SetItemsProcessed(state.iterations() * kMovers);
}
BENCHMARK(BM_BulletOverlapStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
