#pragma once
// HandleLeverResponse: the character pulls a lever that lowers a stone bridge, in a shot that
// ends with the controlled character put at the return point. It has no once-only guard: every
// new set-off runs the shot again.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class HandleLeverResponse : public PuzzleComponent {
 public:
  static constexpr float kHandleDelay = 1.6f;
  static constexpr float kBridgeSeconds = 6.f;

  std::vector<engine::Ref<engine::GameObject>> tunnelBackTriggers;
  engine::Ref<engine::GameObject> BridgeOpenCamera;
  engine::Ref<engine::Transform> playerTransformPosition;
  engine::Ref<engine::Transform> _playerReturningPosition;
  engine::Ref<engine::GameObject> _tunnelCamera;
  engine::Ref<engine::Transform> handle;
  engine::Vector2 handleMovement{35.f, -90.f};
  engine::Ref<engine::GameObject> bridgeToLookAt;
  bool isParticleStayOn = false;
  engine::Ref<engine::GameObject> particleEffects;
  engine::Ref<engine::GameObject> dustParticleEffects;
  engine::Ref<engine::GameObject> _indicatorObject;
  engine::Ref<engine::GameObject> _tunnel;
  engine::Ref<engine::BoxCollider> _boxCollider;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;
  engine::Routine LeverRoutine(engine::Ref<engine::GameObject> player);
  engine::Routine BridgeCompletion(engine::Ref<engine::GameObject> player);

  static void Bind(engine::ClassBinder<HandleLeverResponse>& b);
};

}  // namespace game
