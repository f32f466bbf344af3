#pragma once
// FenceGateTriggerButton: a floor button that lifts a fence door while held and lets it down when
// released. A block standing in the door's way stops the falling door where they meet and keeps
// the way open for crouching; the block can then no longer be lifted. Once another puzzle sets
// `IsDoorOpen`, the button is inert for good and the door stays where it is.
//
// Press and release each run a routine and each pause the door's running tween before starting
// their own, so the tween started last moves the door.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class FenceGateTriggerButton : public PuzzleComponent {
 public:
  static constexpr float kOpenSeconds = 3.f;
  static constexpr float kCloseSeconds = 0.5f;
  static constexpr float kDeathDelaySeconds = 2.f;

  std::vector<engine::Ref<engine::Renderer>> rendererObject;
  engine::Color newEmissionColor{1, 0, 0, 1};
  engine::Color defaultEmissionColor{1, 0, 0, 1};
  float emissionIntensity = 1.f;
  engine::Ref<engine::GameObject> fenceDoor;
  float _ontriggerEnterMoveValue = -3.f;
  float _ontriggerExitMoveValue = 0.f;
  engine::Ref<engine::GameObject> _crouchTrigger;
  engine::Ref<engine::GameObject> _deathTrigger;
  engine::Ref<engine::BoxCollider> _blockObject;
  engine::Ref<engine::GameObject> _virtualCamera;
  engine::Tween fenceDoorAnimation;
  bool IsDoorOpen = false;
  bool isBlocked = false;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;
  engine::Routine Press(engine::Ref<engine::GameObject> player);
  engine::Routine Release(engine::Ref<engine::GameObject> player);

  static void Bind(engine::ClassBinder<FenceGateTriggerButton>& b);

 private:
  void MoveDoor(float height, float seconds, const char* sound);
};

}  // namespace game
