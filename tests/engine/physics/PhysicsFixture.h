/*
 * Helpers build a scene in single calls: At creates and places an object, Box and Ball add a
 * configured collider to it, and each returns what it made for further tuning. Body and Probe take
 * an existing component and add to its object, so the collider comes first. Steps then advances
 * the simulation. The helpers are public so that lambdas in parameterised case tables, which are
 * not members, can call them.
 */
#pragma once
// A fresh engine per test with helpers to lay out colliders and run exact physics steps.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/physics/PhysicsProbe.h"
#include "tests/support/PhysicsHelpers.h"
#include "tests/support/SimWorld.h"

namespace physics_test {

class PhysicsFixture : public testing_support::SimWorld {
 protected:
  PhysicsFixture() {
    engine::TypeRegistry::Register<PhysicsProbe>("PhysicsProbe");
    // The journal is a static that outlives a test, so lines from an earlier one would otherwise
    // show up in exact comparisons.
    Journal().clear();
  }

 public:
  void Steps(int n = 1) { testing_support::StepPhysics(engine(), n); }

  engine::GameObject* At(const std::string& name, const engine::Vector3& p, engine::Transform* parent = nullptr) {
    engine::GameObject* go = Create(name, parent);
    // Set after parenting, and in world space: a child given z 10 under a parent at z 10 stays at
    // 10.
    go->transform()->SetPosition(p);
    return go;
  }
  engine::BoxCollider* Box(const std::string& name, const engine::Vector3& p, const engine::Vector3& size = {1, 1, 1},
                           bool trigger = false, engine::Transform* parent = nullptr) {
    auto* c = At(name, p, parent)->AddComponent<engine::BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
  }
  engine::SphereCollider* Ball(const std::string& name, const engine::Vector3& p, float radius = 0.5f,
                               bool trigger = false, engine::Transform* parent = nullptr) {
    auto* c = At(name, p, parent)->AddComponent<engine::SphereCollider>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return c;
  }
  // A body that stays where code puts it: kinematic, or dynamic without gravity.
  engine::Rigidbody* Body(engine::Component* on, bool kinematic = true) {
    auto* rb = on->gameObject()->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(kinematic);
    rb->SetUseGravity(false);
    return rb;
  }
  PhysicsProbe* Probe(engine::Component* on, const std::string& label) {
    auto* p = on->gameObject()->AddComponent<PhysicsProbe>();
    p->label = label;
    return p;
  }
};

}  // namespace physics_test
