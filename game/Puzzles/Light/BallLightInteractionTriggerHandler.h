#pragma once
// BallLightInteractionTriggerHandler: a light ball holder with its push button. A press with a
// ball in the volume seats the holder's own ball in its socket (its collider off) and runs the
// holder's event list; without one the button springs back after a second.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class BallLightInteractionTriggerHandler : public PuzzleComponent {
 public:
  GemColorType color = GemColorType::blue;
  bool isGemMatch = false;
  engine::Ref<engine::Transform> _buttonPressable;
  engine::Ref<engine::Transform> _GemHolder;
  float _pressingValue = 0.f;
  float _animDurationButton = 0.f;
  engine::Ref<engine::Transform> _gemMoveable;
  engine::SceneEvent<> OnCustomAction;
  engine::Vector3 _buttonOriginalPos{0.f, 0.f, 0.f};

  void Awake() override;
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  static void Bind(engine::ClassBinder<BallLightInteractionTriggerHandler>& b);

 private:
  engine::Routine Press();
  engine::Routine Seat();
};

}  // namespace game
