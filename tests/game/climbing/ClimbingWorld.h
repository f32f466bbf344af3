#pragma once
// The fixture of the climbing tests: a floor, a climbing body built as the content builds it (the
// package controller first, then the rig), ledges with point groups, and an animator whose
// states the tests drive (the states have no transitions of their own).
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/anim/AnimatorController.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Content.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/ClimbController.h"
#include "game/Movement/Climbing/DetectionCharacterController.h"
#include "game/Movement/Climbing/HandlePoints.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/JumpPredictionController.h"
#include "game/Movement/Climbing/MovementCharacterController.h"
#include "game/Movement/Climbing/Point.h"
#include "game/Movement/Climbing/ThirdPersonController.h"
#include "game/Movement/Climbing/VaultingController.h"
#include "tests/support/CharacterHelpers.h"
#include "tests/support/PhysicsHelpers.h"
#include "tests/support/SimWorld.h"

namespace climbing_test {

namespace C = game::Climbing;
using engine::Vector3;

inline constexpr int kLedgeLayer = 10;
inline constexpr int kWallLayer = 11;
inline constexpr int kClimbLayer = 12;
inline constexpr int kEnvironmentLayer = 13;
inline constexpr int kReachLayer = 14;

// Every state the rig names; none moves on its own.
inline const char* kController = R"({
  "parameters": [
    {"name": "Velocity", "type": "Float"}, {"name": "Horizontal", "type": "Float"},
    {"name": "InputVertical", "type": "Float"}, {"name": "InputMagnitude", "type": "Float"},
    {"name": "InputHorizontal", "type": "Float"}, {"name": "AnimSpeed", "type": "Float", "defaultFloat": 1},
    {"name": "HandIK", "type": "Float", "defaultFloat": 1},
    {"name": "Climb State", "type": "Int"}, {"name": "Hanging", "type": "Bool"}, {"name": "Land", "type": "Bool"},
    {"name": "Jump", "type": "Bool"}, {"name": "OnAir", "type": "Bool"}, {"name": "Released", "type": "Bool"},
    {"name": "Crouch", "type": "Bool"}, {"name": "PredictedJump", "type": "Bool"},
    {"name": "limitMovement", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "ikPass": true, "states": [
    {"name": "Idle", "loop": true}, {"name": "Fall", "loop": true},
    {"name": "Idle To Braced Hang"}, {"name": "Idle To Freehang"}, {"name": "Hanging Movement", "loop": true},
    {"name": "Braced Hang Hop Left"}, {"name": "Braced Hang Hop Right"}, {"name": "Braced Hang Hop Up"},
    {"name": "Braced Hang Hop Down"}, {"name": "Braced Hang To Crouch"}, {"name": "Freehang Climb"},
    {"name": "Drop To Freehang"}, {"name": "Drop To Bracedhang"}, {"name": "Free Hang To Braced"},
    {"name": "Braced To FreeHang"}, {"name": "Predicted Jump"}, {"name": "Vaulting"}, {"name": "Deep Jump"},
    {"name": "Running Slide"}, {"name": "Reach"}, {"name": "Reach High"}]}]})";

struct Body {
  engine::GameObject* go = nullptr;
  engine::CharacterController* package = nullptr;
  engine::CharacterInput* packageInput = nullptr;
  engine::Animator* animator = nullptr;
  C::ThirdPersonController* hub = nullptr;
  C::InputCharacterController* input = nullptr;
  C::MovementCharacterController* movement = nullptr;
  C::AnimationCharacterController* animation = nullptr;
  C::DetectionCharacterController* detection = nullptr;
  C::VaultingController* vaulting = nullptr;
  C::ClimbController* climb = nullptr;
  C::JumpPredictionController* jump = nullptr;
  engine::Transform* leftHand = nullptr;
  engine::Transform* rightHand = nullptr;
  engine::Transform* leftFoot = nullptr;
  engine::Transform* rightFoot = nullptr;

  Vector3 position() const { return go->transform()->position(); }
  engine::Rigidbody* rigidbody() const { return package->rigidbody(); }
};

class ClimbingWorld : public testing_support::SimWorld {
 protected:
  ClimbingWorld() {
    engine::Content::SetRoot(std::string(TWOFOLD_SOURCE_DIR) + "/tests/fixtures/climbing");
    fps = 50;  // one physics step per frame
    camera = Create("Camera")->transform();
  }
  ~ClimbingWorld() override { engine::Content::ResetRoot(); }

  // A climbing body standing at `feet`, facing `yaw` degrees.
  Body MakeBody(const Vector3& feet = {0.f, 0.f, 0.f}, float yaw = 0.f,
                C::VaultActions actions = C::VaultActions::Nothing) {
    Body b;
    // Built switched off and woken at once, so the components wake and update in their order on
    // the object, as a scene file lists them.
    b.go = Create("ClimbingBody");
    b.go->SetActive(false);
    b.go->SetLayer(8);
    b.go->SetTag("Player");
    b.go->transform()->SetPosition(feet);
    b.go->transform()->SetRotation(engine::Quat::Euler(0.f, yaw, 0.f));
    b.go->AddComponent<engine::Rigidbody>();
    auto* capsule = b.go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.5f);
    capsule->SetCenter({0.f, 1.05f, 0.f});
    b.package = b.go->AddComponent<engine::CharacterController>();
    b.package->SetGroundLayer(~(1 << 8));
    // Grounded only with the feet on the ground: a body lifted off an edge or a pole is airborne
    // at once, and one held on a pole's top stands at its edge.
    b.package->SetGroundDistances(0.05f, 0.05f);
    b.packageInput = b.go->AddComponent<engine::CharacterInput>();
    b.leftHand = Bone(b.go, "LeftHand", {-0.2f, 1.9f, 0.25f});
    b.rightHand = Bone(b.go, "RightHand", {0.2f, 1.9f, 0.25f});
    b.leftFoot = Bone(b.go, "LeftFoot", {-0.1f, 0.1f, 0.1f});
    b.rightFoot = Bone(b.go, "RightFoot", {0.1f, 0.1f, 0.1f});
    b.animator = b.go->AddComponent<engine::Animator>();
    b.animator->SetController(engine::AnimatorController::FromText(kController, "ClimbingBody"));
    b.hub = b.go->AddComponent<C::ThirdPersonController>();
    b.input = b.go->AddComponent<C::InputCharacterController>();
    b.movement = b.go->AddComponent<C::MovementCharacterController>();
    b.animation = b.go->AddComponent<C::AnimationCharacterController>();
    b.detection = b.go->AddComponent<C::DetectionCharacterController>();
    b.climb = b.go->AddComponent<C::ClimbController>();
    b.vaulting = b.go->AddComponent<C::VaultingController>();
    b.jump = b.go->AddComponent<C::JumpPredictionController>();
    b.hub->mainCamera = camera;
    b.vaulting->vaultActions = actions;
    b.detection->ledgeLayer = 1 << kLedgeLayer;
    b.detection->wallLayer = 1 << kWallLayer;
    b.detection->climbLayer = 1 << kClimbLayer;
    b.detection->environmentLayer = 1 << kEnvironmentLayer;
    b.detection->OriginLedgeRay = {0.f, 1.2f, 0.f};
    b.detection->OriginFeetRay = {0.f, -1.6f, 0.f};
    b.climb->LHand = b.leftHand;
    b.climb->RHand = b.rightHand;
    b.climb->LFoot = b.leftFoot;
    b.climb->RFoot = b.rightFoot;
    b.climb->BracedHangOffset = {-0.2f, -0.1f, 0.f};
    b.climb->FreeHangOffset = {-0.2f, -0.05f, 0.f};
    b.climb->originHandIKBracedOffset = {0.f, 1.85f, 0.f};
    b.climb->originHandIKFreeOffset = {0.f, 1.85f, 0.f};
    b.go->SetActive(true);
    return b;
  }

  // A static box on `layer` whose centre is `center`, turned `yaw` degrees.
  engine::GameObject* MakeBox(const std::string& name, const Vector3& center, const Vector3& size, int layer = 0,
                              float yaw = 0.f) {
    engine::GameObject* go = Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(center);
    go->transform()->SetRotation(engine::Quat::Euler(0.f, yaw, 0.f));
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::BoxCollider>();
    return go;
  }

  // A point group under `holder` with points at `local` positions (in the holder's axes, before
  // its scale: the group undoes the holder's scale); the first and last are the ends.
  C::HandlePoints* AddGroup(engine::GameObject* holder, const std::vector<Vector3>& local,
                            C::PointType type = C::PointType::Ledge) {
    engine::GameObject* g = Create("Points", holder->transform());
    Vector3 s = holder->transform()->localScale();
    g->transform()->SetLocalScale({1.f / s.x, 1.f / s.y, 1.f / s.z});
    auto* group = g->AddComponent<C::HandlePoints>();
    group->pointType = type;
    for (size_t i = 0; i < local.size(); ++i) {
      engine::GameObject* p = Create("Point" + std::to_string(i), g->transform());
      p->transform()->SetLocalPosition(local[i]);
      auto* point = p->AddComponent<C::Point>();
      point->type = type;
      group->pointsInOrder.emplace_back(point);
    }
    if (!local.empty()) {
      group->furthestLeft = group->pointsInOrder.front();
      group->furthestRight = group->pointsInOrder.back();
    }
    return group;
  }

  // The hub's climbing shot, switched off, on a hub that is the instance without waking.
  engine::GameObject* ClimbingCamera() {
    engine::GameObject* hubObject = Create("Hub");
    hubObject->SetActive(false);
    auto* hub = hubObject->AddComponent<game::FiniteStateHandler>();
    game::FiniteStateHandler::instance = hub;
    engine::GameObject* cam = Create("ClimbingCamera");
    hub->ClimbingVirtualCamera = cam->AddComponent<engine::VirtualCamera>();
    cam->SetActive(false);
    return cam;
  }

  // Presses a rig button ("M" jump, "N" drop): it reads as down in the next frame.
  void Press(const std::string& key) { engine::Input::TapKey(key); }
  void Frames(int n) { testing_support::StepPhysics(engine(), n); }

  engine::Transform* camera = nullptr;

 private:
  engine::Transform* Bone(engine::GameObject* body, const std::string& name, const Vector3& local) {
    engine::GameObject* bone = Create(name, body->transform());
    bone->transform()->SetLocalPosition(local);
    return bone->transform();
  }
};

}  // namespace climbing_test
