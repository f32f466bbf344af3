#pragma once
// FourDirectionButtonControllHandler: aims a two-part object with the ring control pad's buttons
// in own-handler mode: the base swings left and right until reversed or left, the head tips
// between down, level and up (judged on where the head is now, not where it is going).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class FourDirectionButtonControllHandler : public PuzzleComponent {
 public:
  static constexpr float kTipThreshold = 20.f;

  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<engine::GameObject> rays;
  engine::Ref<engine::Transform> leftRighTransform;
  engine::Ref<engine::Transform> upDownTransform;
  float verticalMin = -40.f;
  float verticalMax = 40.f;
  float horizontalSpeed = 50.f;
  float verticalSmoothSpeed = 5.f;
  float horizontalInput = 0.f;
  float currentVertical = 0.f;
  float targetVertical = 0.f;

  void Update() override;
  void OnMoveUpPressed();
  void OnMoveDownPressed();
  void OnMoveLeftPressed() { horizontalInput = -1.f; }
  void OnMoveRightPressed() { horizontalInput = 1.f; }
  void OnMoveLeftReleased() { horizontalInput = 0.f; }
  void OnMoveRightReleased() { horizontalInput = 0.f; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine PerformActionOnTriggerExit(engine::GameObject* player);
  void OnPuzzleComplete();

  static void Bind(engine::ClassBinder<FourDirectionButtonControllHandler>& b);

 private:
  engine::Routine Enter();
  engine::Routine BindControls();
};

}  // namespace game
