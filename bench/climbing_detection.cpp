// The climbing rig's detection in one physics step, on a course of 400 floor tiles and a
// climbing wall, with the game's own climbing body:
//   (a) at a straight edge with an intent: the edge guard, the surface test and the input-movement
//       ray (the movement component's physics step);
//   (b) hanging and shimmying: the hand, wall, alignment and IK rays of the hang loop (one frame
//       step of the ledge climb).
// Each beside a baseline: the very casts the rig made (recorded origins, directions, lengths and
// masks) sent to Bullet's own rayTest on the same world.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneFile.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/ClimbController.h"
#include "game/Movement/Climbing/HandlePoints.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/MovementCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"
#include "game/Registration.h"

namespace {

namespace C = game::Climbing;
using engine::Vector3;

engine::GameObject* Box(const Vector3& center, const Vector3& size, const char* layer) {
  auto* go = engine::GameObject::Create("Block");
  go->SetLayer(engine::ProjectSettings::LayerOf(layer));
  go->transform()->SetPosition(center);
  go->transform()->SetLocalScale(size);
  go->AddComponent<engine::BoxCollider>();
  return go;
}

struct Course {
  Course() {
    engine::Log::SetConsole(false);
    game::RegisterAllTypes();
    for (int x = -19; x <= 19; x += 2)
      for (int z = -19; z <= 19; z += 2) Box({float(x), -0.5f, float(z)}, {2.f, 1.f, 2.f}, "Default");
    // A climbing wall on the field: its face at z = 0, a ledge band on top with a row of points.
    Box({13.f, 0.95f, 0.5f}, {6.f, 1.9f, 1.f}, "Wall");
    ledge = Box({13.f, 2.25f, 0.5f}, {6.f, 0.7f, 1.f}, "Ledge");
    auto* row = engine::GameObject::Create("Points", ledge->transform());
    row->transform()->SetLocalScale({1.f / 6.f, 1.f / 0.7f, 1.f});
    auto* group = row->AddComponent<C::HandlePoints>();
    for (float x = -2.5f; x <= 2.5f; x += 0.5f) {
      auto* p = engine::GameObject::Create("Point", row->transform());
      p->transform()->SetPosition({13.f + x, 2.6f, 0.f});
      group->pointsInOrder.emplace_back(p->AddComponent<C::Point>());
    }
    body = engine::Instantiate(engine::Templates::Get("Players/ClimbingBody"));
    hub = body->GetComponent<C::ThirdPersonController>();
    hub->mainCamera = engine::GameObject::Create("Camera")->transform();
    engine.Step(0.02);  // the rig starts
    engine::Physics::SyncTransforms();
  }

  // Records the rays of one call of `step`.
  template <class F>
  std::vector<engine::RayQuery> Record(F step) {
    std::vector<engine::RayQuery> log;
    engine::Physics::SetRayLog(&log);
    step();
    engine::Physics::SetRayLog(nullptr);
    return log;
  }

  engine::Engine engine;
  engine::GameObject* ledge = nullptr;
  engine::GameObject* body = nullptr;
  C::ThirdPersonController* hub = nullptr;
};

// At the field's far edge, facing it, wanting to walk along it.
struct AtTheEdge : Course {
  AtTheEdge() {
    body->transform()->SetPositionAndRotation({0.f, 0.f, 19.7f}, engine::Quat::Identity);
    hub->isGrounded = true;
    movement = hub->characterMovement.Get();
  }
  void Step() {
    movement->velocity = {1.f, 0.f, 0.3f};
    movement->FixedUpdate();
  }
  C::MovementCharacterController* movement = nullptr;
};

// Braced on the wall's ledge, shimmying right.
struct Hanging : Course {
  Hanging() {
    body->transform()->SetPositionAndRotation({13.f, 0.65f, -0.25f}, engine::Quat::Identity);
    hub->DisableController();
    hub->characterAnimation->animator->SetBool("Hanging", true);  // else the hang state lets go at once
    hub->characterAnimation->animator->SetInteger("Climb State", 1);
    hub->characterAnimation->animator->Play("Hanging Movement");
    engine.Step(0.02);
    engine.Step(0.02);
    climb = body->GetComponent<C::ClimbController>();
    climb->active = true;
    climb->onLedge = true;
    climb->curClimbState = C::ClimbState::BHanging;
    climb->wallFound = true;
    climb->curLedge = ledge;
    input = hub->characterInput.Get();
  }
  void Step() {
    input->movement = {1.f, 0.f};
    input->jump = input->drop = false;
    climb->ClimbUpdate();
  }
  C::ClimbController* climb = nullptr;
  C::InputCharacterController* input = nullptr;
};

// Bullet's nearest hit on the same objects the rig's query may hit: solid colliders of the mask
// (the rig's own body and triggers never count).
struct MaskedClosest : btCollisionWorld::ClosestRayResultCallback {
  MaskedClosest(const btVector3& from, const btVector3& to, const engine::RayQuery& q)
      : ClosestRayResultCallback(from, to), query(q) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getInternalType() != btCollisionObject::CO_COLLISION_OBJECT) return false;
    auto* c = static_cast<const engine::Collider*>(o->getUserPointer());
    if (!query.hitTriggers && c->isTrigger()) return false;
    return (query.layerMask >> c->gameObject()->layer()) & 1;
  }
  const engine::RayQuery& query;
};

int BulletCasts(btDiscreteDynamicsWorld* world, const std::vector<engine::RayQuery>& casts) {
  int hits = 0;
  for (const engine::RayQuery& q : casts) {
    Vector3 e = q.origin + q.direction * q.maxDistance;
    btVector3 from(q.origin.x, q.origin.y, q.origin.z), to(e.x, e.y, e.z);
    MaskedClosest cb(from, to, q);
    world->rayTest(from, to, cb);
    hits += cb.hasHit();
  }
  return hits;
}

template <class Site>
void RigStep(benchmark::State& state) {
  Site site;
  auto casts = site.Record([&] { site.Step(); });
  if (casts.empty()) state.SkipWithError("the rig cast nothing: the site is not set up");
  int n = 0;
  for (auto _ : state) {
    site.Step();
    // The hang starts a short routine each frame; let the frame end now and then.
    if (++n % 512 == 0) {
      state.PauseTiming();
      site.engine.Step(0.0);
      state.ResumeTiming();
    }
  }
  state.counters["casts"] = static_cast<double>(casts.size());
}

template <class Site>
void BulletBaseline(benchmark::State& state) {
  Site site;
  auto casts = site.Record([&] { site.Step(); });
  btDiscreteDynamicsWorld* world = site.engine.template System<engine::PhysicsWorld>().bulletWorld();
  int hits = 0;
  for (auto _ : state) hits = BulletCasts(world, casts);
  state.counters["casts"] = static_cast<double>(casts.size());
  state.counters["hits"] = hits;
}

void BM_EdgeStep_Rig(benchmark::State& s) { RigStep<AtTheEdge>(s); }
void BM_EdgeStep_BulletRays(benchmark::State& s) { BulletBaseline<AtTheEdge>(s); }
void BM_HangStep_Rig(benchmark::State& s) { RigStep<Hanging>(s); }
void BM_HangStep_BulletRays(benchmark::State& s) { BulletBaseline<Hanging>(s); }
BENCHMARK(BM_EdgeStep_Rig);
BENCHMARK(BM_EdgeStep_BulletRays);
BENCHMARK(BM_HangStep_Rig);
BENCHMARK(BM_HangStep_BulletRays);

}  // namespace

BENCHMARK_MAIN();
