/*
 * Moves agents along planned corners, driven by a system that ticks the enabled ones once a frame.
 * SetDestination only records a request; Tick plans it, eases currentSpeed_ towards the set speed
 * and hands Walk a step no longer than the distance left. Walk advances nextCorner_, from which
 * remainingDistance measures, so that index must stay valid for corners_ whenever hasPath_ is set.
 */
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
#include "engine/nav/NavWorld.h"

namespace engine {
namespace {
// Moves the live agents once a frame, before the animators read where they went.
class NavAgentSystem : public EngineSystem {
 public:
  int Order() const override { return -10; }
  void OnAnimators() override {
    // Iterates a copy, because an agent enabled or disabled during the loop changes agents_ and
    // would invalidate the iteration. Each Ref is tested when its turn comes, so one that has gone
    // or been switched off is skipped.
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
  // Also sweeps out entries whose agent no longer exists.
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

// Copes with there being no engine or system. The path is dropped either way, so an agent switched
// on again stands until it gets a new destination.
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
  if (wantsPath_ && !pathPending_ && Vec3::Equal(target, target_)) return true;
  // target_ keeps the point as asked, because Plan overwrites destination_. Replanning and the
  // repeat test above both need the original.
  target_ = target;
  destination_ = target;
  wantsPath_ = true;
  pathPending_ = true;
  return true;
}

float NavAgent::remainingDistance() const {
  if (pathPending_) return Mathf::Infinity;
  if (!hasPath_) return 0.0f;
  // Straight to the next corner, then leg by leg: 3 to the corner and legs of 4 and 2 beyond it
  // give 9.
  float left = Vec3::Distance(transform()->position(), corners_[nextCorner_]);
  for (size_t i = nextCorner_ + 1; i < corners_.size(); ++i) left += Vec3::Distance(corners_[i - 1], corners_[i]);
  return left;
}

void NavAgent::SetIsStopped(bool stopped) {
  isStopped_ = stopped;
  if (stopped) {
    // The path stays, but moving again starts from rest and has to accelerate.
    currentSpeed_ = 0.0f;
    velocity_ = Vector3(0.0f);
  }
}

bool NavAgent::isOnNavMesh() const {
  if (!isActiveAndEnabled()) return false;
  NavWorld& world = NavWorld::Current();
  NavMesh* mesh = world.Mesh();
  if (!mesh) return true;
  const NavSettings& s = mesh->settings();
  Vector3 onMesh;
  return mesh->NearestPoint(transform()->position(), Vector3(s.agentRadius, s.stepHeight + s.cellHeight, s.agentRadius),
                            onMesh);
}

bool NavAgent::Warp(const Vector3& position) {
  transform()->SetPosition(position);
  ResetPath();
  return true;
}

void NavAgent::ResetPath() {
  wantsPath_ = false;
  hasPath_ = false;
  pathPending_ = false;
  pathStatus_ = NavPathStatus::Invalid;
  corners_.clear();
  currentSpeed_ = 0.0f;
  velocity_ = Vector3(0.0f);
}

void NavAgent::Plan() {
  NavWorld& world = NavWorld::Current();
  NavPath path = world.FindPath(transform()->position(), target_);
  plannedVersion_ = world.version();
  pathPending_ = false;
  pathStatus_ = path.status;
  hasPath_ = path.status != NavPathStatus::Invalid;
  // wantsPath_ stays set after a failure, so Tick tries again once the navigation version changes.
  if (!hasPath_) {
    corners_.clear();
    return;
  }
  destination_ = path.target;
  corners_ = std::move(path.corners);
  // nextCorner_ starts at 1, past the agent's own position, so a single corner is doubled to keep
  // that index valid.
  if (corners_.size() == 1) corners_.push_back(corners_.front());  // already there
  nextCorner_ = 1;
}

// Needs a path. With corners 3 and then 4 further on, a step of 5 passes the first and ends 2
// along the second leg. nextCorner_ stops at the last corner and never runs past it.
Vector3 NavAgent::Walk(Vector3 from, float step) {
  while (step > 0.0f) {
    const Vector3& corner = corners_[nextCorner_];
    float leg = Vec3::Distance(from, corner);
    if (leg > step) return from + (corner - from) * (step / leg);
    from = corner;
    step -= leg;
    if (nextCorner_ + 1 == corners_.size()) break;
    ++nextCorner_;
  }
  return from;
}

void NavAgent::Tick(float dt) {
  if (pathPending_ || (wantsPath_ && plannedVersion_ != NavWorld::Current().version())) Plan();
  // Cleared before the early returns, so an agent that does not move this tick reports no
  // velocity.
  velocity_ = Vector3(0.0f);
  if (!hasPath_ || isStopped_ || dt <= 0.0f) return;
  float room = remainingDistance() - stoppingDistance_;
  if (room <= 1e-5f) {  // arrived: stand still until the destination moves away
    currentSpeed_ = 0.0f;
    return;
  }
  currentSpeed_ = Mathf::MoveTowards(currentSpeed_, speed_, acceleration_ * dt);
  // Capped by room so a fast agent cannot overshoot: at speed 3.5 and dt 0.02 the step is 0.07,
  // but with 0.03 left it is 0.03.
  float step = std::min(currentSpeed_ * dt, room);
  if (step <= 0.0f) return;
  Transform* t = transform();
  Vector3 from = t->position();
  Vector3 to = Walk(from, step);
  t->SetPosition(to);
  // Taken from the actual displacement, so cutting round a corner reads slower than currentSpeed_.
  velocity_ = (to - from) / dt;
  // Height is left out so the agent turns without tilting, and a purely vertical move, which has
  // no heading, keeps the rotation.
  Vector3 flat(to.x - from.x, 0.0f, to.z - from.z);
  if (updateRotation_ && Vec3::SqrMagnitude(flat) > 1e-10f)
    t->SetRotation(Quat::RotateTowards(t->rotation(), Quat::LookRotation(Vec3::Normalize(flat)), angularSpeed_ * dt));
}

}  // namespace engine
