/*
 * Builds physics objects in code, so a test can place a block by its top face and a character by
 * its feet without working out centres.
 */
#include "tests/support/CharacterHelpers.h"

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace testing_support {

engine::BoxCollider* MakeBlock(const std::string& name, const engine::Vector3& topCenter, const engine::Vector3& size) {
  engine::GameObject* go = engine::GameObject::Create(name);
  // The box is centred on its object, so a top at y = 0 with height 1 puts the object at y = -0.5.
  go->transform()->SetPosition(topCenter - engine::Vector3(0.f, size.y * 0.5f, 0.f));
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  return box;
}

engine::CharacterController* MakeCharacter(const std::string& name, const engine::Vector3& feet) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetLayer(8);
  go->SetTag("Player");
  go->transform()->SetPosition(feet);
  go->AddComponent<engine::Rigidbody>();
  auto* capsule = go->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.5f);
  // Half the height on either side of the centre gives 1.05 - 0.75 = 0.3 and 1.05 + 0.75 = 1.8.
  capsule->SetCenter({0.f, 1.05f, 0.f});
  auto* controller = go->AddComponent<engine::CharacterController>();
  go->AddComponent<engine::CharacterInput>();
  return controller;
}

}  // namespace testing_support
