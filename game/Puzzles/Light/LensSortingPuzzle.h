#pragma once
// LensSortingPuzzle: a row of lenses each turned to its angle, selected one at a time, turned
// continuously while a control is held or in fixed steps. A fixed step's last turn is limited to
// what remains, so it never swings past its target, and it always ends with the target written.
// Solved when every lens lies within `tolerance` of its angle.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/render/Material.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"
#include "game/Puzzles/Light/Mirror.h"
#include "engine/core/Component.h"

namespace game {

class LensSortingPuzzle : public engine::Script {
 public:
  static constexpr float kArrived = 0.5f;
  static constexpr float kReadBackSlack = 1e-3f;

  std::vector<Mirror> mirrors;
  engine::Ref<engine::Material> Original_Mat, Selected_Mat;
  int selectedIndex = 0;
  std::vector<engine::Ref<engine::GameObject>> childDetectorTrigger;
  bool hasSetChildPuzzle = false;
  bool isCheckPuzzleWithRotation = false;
  std::vector<engine::Ref<engine::BoxCollider>> puzzleCompletionTrigger;
  float rotationSpeed = 90.f;
  float tolerance = 5.f;
  MovementMode movementMode = MovementMode::FreeMovement;
  float fixedAngleStep = 45.f;
  engine::SceneEvent<> OnPuzzleComplete;
  int rotateDirection = 0;
  bool isRotatingFixed = false;
  float targetAngle = 0.f;

  void Start() override;
  void Update() override;
  void SelectUp();
  void SelectDown();
  void StartRotateLeft();
  void StartRotateRight();
  void StopRotate();
  void SetChild();
  void SetChildBeforeRotation(int j);
  void DisableAllChildTrigger();
  void CheckPuzzleCompletion();
  void TriggerFixedRotation(int direction);

  static float GetAxisRotation(const engine::Transform* t, RotationAxis axis);
  static void SetAxisRotation(engine::Transform* t, RotationAxis axis, float angle);
  static void ApplyRotation(engine::Transform* t, RotationAxis axis, float delta);
  void ApplyRandomRotationOnStart(engine::Transform* t, RotationAxis axis, float angle);
  // From `current` to `target`, in (-180, 180].
  static float SignedDifference(float current, float target);

  static void Bind(engine::ClassBinder<LensSortingPuzzle>& b);

 protected:
  template <class T>
  static void BindPuzzle(engine::ClassBinder<T>& b);
  void RefreshBelts();

 private:
  engine::Routine FixedStep();
};

template <class T>
void LensSortingPuzzle::BindPuzzle(engine::ClassBinder<T>& b) {
  using L = LensSortingPuzzle;
  b.Field("mirrors", &L::mirrors)
      .Field("Original_Mat", &L::Original_Mat)
      .Field("Selected_Mat", &L::Selected_Mat)
      .Field("selectedIndex", &L::selectedIndex)
      .Field("childDetectorTrigger", &L::childDetectorTrigger)
      .Field("hasSetChildPuzzle", &L::hasSetChildPuzzle)
      .Field("isCheckPuzzleWithRotation", &L::isCheckPuzzleWithRotation)
      .Field("puzzleCompletionTrigger", &L::puzzleCompletionTrigger)
      .Field("rotationSpeed", &L::rotationSpeed)
      .Field("tolerance", &L::tolerance)
      .Field("movementMode", &L::movementMode)
      .Field("fixedAngleStep", &L::fixedAngleStep)
      .Field("OnPuzzleComplete", &L::OnPuzzleComplete)
      .Method("SelectUp", &L::SelectUp)
      .Method("SelectDown", &L::SelectDown)
      .Method("StartRotateLeft", &L::StartRotateLeft)
      .Method("StartRotateRight", &L::StartRotateRight)
      .Method("StopRotate", &L::StopRotate)
      .Method("SetChild", &L::SetChild)
      .Method("CheckPuzzleCompletion", &L::CheckPuzzleCompletion);
}

}  // namespace game
