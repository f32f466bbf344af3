#include "engine/character/NavAgent.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Moves the live agents once a frame, before the animators read where they went.
class NavAgentSystem : public EngineSystem {
 public:
  int Order() const override { return -10; }
  void OnAnimators() override {
    auto agents = agents_;
    float dt = static_cast<float>(Engine::Current().time().deltaTime);
    for (auto& r : agents)
      if (NavAgent* a = r.Get(); a && a->isActiveAndEnabled()) Guarded("nav agent", [&] { a->Tick(dt); });
  }
  void Add(NavAgent* a) {
    for (auto& r : agents_)
      if (r.Get() == a) return;
    agents_.emplace_back(a);
  }
  void Remove(NavAgent* a) {
    agents_.erase(std::remove_if(agents_.begin(), agents_.end(),
                                 [&](const Ref<NavAgent>& r) { return !r || r.Get() == a; }),
                  agents_.end());
  }

 private:
  std::vector<Ref<NavAgent>> agents_;
};
}  // namespace

void NavAgent::Bind(ClassBinder<NavAgent>& b) {
  b.Field("speed", &NavAgent::speed_)
      .Field("angularSpeed", &NavAgent::angularSpeed_)
      .Field("acceleration", &NavAgent::acceleration_)
      .Field("stoppingDistance", &NavAgent::stoppingDistance_)
      .Field("height", &NavAgent::height_)
      .Field("radius", &NavAgent::radius_)
      .Field("updateRotation", &NavAgent::updateRotation_)
      .Method("ResetPath", &NavAgent::ResetPath);
}

void NavAgent::EngineEnabled() { Engine::Current().System<NavAgentSystem>().Add(this); }

void NavAgent::EngineDisabled() {
  if (Engine* e = Engine::TryCurrent())
    if (auto* sys = e->FindSystem<NavAgentSystem>()) sys->Remove(this);
  ResetPath();
}

bool NavAgent::SetDestination(const Vector3& target) {
  if (!isActiveAndEnabled()) {
    Log::Error("NavAgent '{}': SetDestination can only be called on an active agent", gameObject()->name());
    return false;
  }
  // The same destination again keeps the path it has.
  if (hasPath_ && !pathPending_ && Vec3::Equal(target, destination_)) return true;
  destination_ = target;
  pathPending_ = true;
  return true;
}

float NavAgent::remainingDistance() const {
  if (pathPending_) return Mathf::Infinity;
  if (!hasPath_) return 0.0f;
  return Vec3::Distance(transform()->position(), destination_);
}

void NavAgent::SetIsStopped(bool stopped) {
  isStopped_ = stopped;
  if (stopped) {
    currentSpeed_ = 0.0f;
    velocity_ = Vector3(0.0f);
  }
}

bool NavAgent::Warp(const Vector3& position) {
  transform()->SetPosition(position);
  ResetPath();
  return true;
}

void NavAgent::ResetPath() {
  hasPath_ = false;
  pathPending_ = false;
  currentSpeed_ = 0.0f;
  velocity_ = Vector3(0.0f);
}

void NavAgent::Tick(float dt) {
  if (pathPending_) {
    pathPending_ = false;
    hasPath_ = true;
  }
  velocity_ = Vector3(0.0f);
  if (!hasPath_ || isStopped_ || dt <= 0.0f) return;
  Transform* t = transform();
  Vector3 pos = t->position();
  Vector3 to = destination_ - pos;
  float distance = Vec3::Magnitude(to);
  float room = distance - stoppingDistance_;
  if (room <= 1e-5f) {  // arrived: stand still until the destination moves away
    currentSpeed_ = 0.0f;
    return;
  }
  currentSpeed_ = Mathf::MoveTowards(currentSpeed_, speed_, acceleration_ * dt);
  float step = std::min(currentSpeed_ * dt, room);
  if (step <= 0.0f) return;
  Vector3 dir = to / distance;
  t->SetPosition(pos + dir * step);
  velocity_ = dir * (step / dt);
  Vector3 flat(dir.x, 0.0f, dir.z);
  if (updateRotation_ && Vec3::SqrMagnitude(flat) > 1e-10f)
    t->SetRotation(Quat::RotateTowards(t->rotation(), Quat::LookRotation(Vec3::Normalize(flat)), angularSpeed_ * dt));
}

}  // namespace engine
