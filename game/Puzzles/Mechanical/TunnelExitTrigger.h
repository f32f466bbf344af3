#pragma once
// TunnelExitTrigger: a torch place in the tunnel. In drop mode player 2 stands up and sets the
// torch down here; in pick mode he takes it back into his hand and crawls on. The tunnel camera's
// follow offset and height change with it. Each place works once.
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace engine {
class BodyIK;
}

namespace game {

class TargetFollower;

class TunnelExitTrigger : public PuzzleComponent {
 public:
  static constexpr float kWalkOnSeconds = 0.5f;
  static constexpr float kStandUpWait = 0.5f;
  static constexpr float kDropWait = 0.25f;
  static constexpr float kHandOverSeconds = 1.5f;
  static constexpr float kHeldHeight = -10.f;
  static constexpr engine::Vector3 kRestingPlace{0.3f, 0.f, 0.1f};

  engine::Ref<engine::GameObject> tunnelCamera;
  engine::Ref<engine::Transform> torchPickAndDropPosition;
  engine::Ref<engine::Transform> playerTorchParent;
  engine::Ref<engine::GameObject> _indicatorObject;
  engine::Ref<engine::Transform> torch;
  bool isTorchDrop = true;
  engine::Vector3 _torchDropCameraOffset{0.f, 0.f, 0.f};
  float _torchDropCameraYaxis = 0.f;
  engine::Vector3 _torchPickCameraOffset{0.f, 0.f, 0.f};
  float _torchPickCameraYaxis = 0.f;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine TorchRoutine(engine::Ref<engine::GameObject> player);
  void SetTorchParent(engine::Transform* torchObject, engine::Transform* parent, const engine::Vector3& localPosition,
                      const engine::Vector3& localEuler, float height);
  void SetCameraOffset(const engine::Vector3& offset, float height);

  static void Bind(engine::ClassBinder<TunnelExitTrigger>& b);

  // The follow object of a camera object's virtual camera, when it carries a follower.
  static TargetFollower* FollowerOf(const engine::Ref<engine::GameObject>& camera);
  // The character's full-body IK: its record's, else the one on its object.
  static engine::BodyIK* BodyIKOf(engine::GameObject* player);
};

}  // namespace game
