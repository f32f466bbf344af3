#pragma once
// GateOpenTrigger: the character pulls a gate handle in a shot: the shared camera on the
// character, "GateOpen", the handle turned, a fade, the camera on the gate, which sinks. It runs
// once: the trigger switches its own volume off.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class GateOpenTrigger : public PuzzleComponent {
 public:
  static constexpr float kHandleDelay = 1.6f;
  static constexpr float kGateSeconds = 4.f;
  static constexpr float kGateHeight = 0.4f;

  engine::Ref<engine::Transform> cameraRendererPlayerPosition;
  engine::Ref<engine::Transform> cameraRendererDoorPosition;
  engine::Ref<engine::Transform> playerTransformPosition;
  engine::Ref<engine::GameObject> doorObject;
  engine::Ref<engine::Transform> handle;
  engine::Ref<engine::Transform> rightHandIK;
  engine::Ref<engine::Transform> lookObj;
  engine::Ref<engine::BoxCollider> _boxCollider;
  engine::Ref<engine::Animator> _anim;

  void Start() override;
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine GateRoutine(engine::Ref<engine::GameObject> player);

  static void Bind(engine::ClassBinder<GateOpenTrigger>& b);
};

}  // namespace game
