#pragma once
// A fresh world with helpers to lay out walkable ground, obstacles and agents, and to check that
// a path keeps clear of a box.
#include <cmath>
#include <string>
#include <vector>

#include "engine/character/NavAgent.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/SimWorld.h"

namespace nav_test {

using engine::Vector3;

// An upright box on the ground plan: centre, half extents and yaw in degrees.
struct Footprint {
  Vector3 center{0.0f};
  Vector3 half{0.5f};
  float yaw = 0.0f;

  // How far `p` lies outside the box across (negative inside), ignoring height.
  float Clearance(const Vector3& p) const {
    const float a = glm::radians(yaw), c = std::cos(a), s = std::sin(a);
    const float dx = p.x - center.x, dz = p.z - center.z;
    // Into the box's own axes: its local z points along (sin yaw, cos yaw).
    const float lx = c * dx - s * dz, lz = s * dx + c * dz;
    const float ox = std::abs(lx) - half.x, oz = std::abs(lz) - half.z;
    if (ox <= 0.0f && oz <= 0.0f) return std::max(ox, oz);
    return std::hypot(std::max(ox, 0.0f), std::max(oz, 0.0f));
  }

  // The least clearance along the segments through `points`, sampled every 2 cm.
  float Clearance(const std::vector<Vector3>& points) const {
    float least = 1e9f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const int steps = 1 + static_cast<int>(engine::Vec3::Distance(points[i], points[i + 1]) / 0.02f);
      for (int k = 0; k <= steps; ++k)
        least = std::min(least, Clearance(glm::mix(points[i], points[i + 1], static_cast<float>(k) / steps)));
    }
    return least;
  }
};

class NavFixture : public testing_support::SimWorld {
 protected:
  // A walkable box with its top at `top`.
  engine::GameObject* Ground(const std::string& name, const Vector3& top, const Vector3& size) {
    engine::GameObject* go = Create(name);
    go->transform()->SetPosition(top - Vector3(0.0f, size.y * 0.5f, 0.0f));
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    go->AddComponent<engine::NavWalkable>();
    return go;
  }
  // An obstacle box standing on the ground at `foot`, turned by `yaw`.
  engine::NavObstacle* Statue(const Vector3& foot, const Vector3& size, float yaw = 0.0f) {
    engine::GameObject* go = Create("Statue");
    go->transform()->SetPosition(foot + Vector3(0.0f, size.y * 0.5f, 0.0f));
    go->transform()->SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
    auto* o = go->AddComponent<engine::NavObstacle>();
    o->SetSize(size);
    return o;
  }
  engine::NavAgent* Agent(const Vector3& at, float speed = 2.0f) {
    engine::GameObject* go = Create("Monster");
    go->transform()->SetPosition(at);
    auto* a = go->AddComponent<engine::NavAgent>();
    a->SetSpeed(speed);
    a->SetAcceleration(1000.0f);
    return a;
  }
  static Footprint Of(const engine::NavObstacle* o) {
    Footprint f;
    o->Placement(f.center, f.half, f.yaw);
    return f;
  }
  engine::NavWorld& World() { return engine::NavWorld::Current(); }
  // Steps until the agent stands still at its path's end; false after `seconds`.
  bool Arrive(engine::NavAgent* a, double seconds = 30) {
    return RunUntil([&] { return a->hasPath() && a->remainingDistance() <= a->stoppingDistance() + 1e-4f; },
                    seconds);
  }

  // The agent radius of the default settings, which these tests build with.
  static constexpr float kRadius = 0.5f;
};

}  // namespace nav_test
