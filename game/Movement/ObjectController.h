#pragma once
// ObjectController: a puzzle object made of parts that one input value turns, slides or scales.
// It is solved when every tested part lies within its tolerance, and says so once. Its fixed-step
// parts can also be turned by one step on their own (the automatic handles).
//
// The clamp flag lives for one application of input: a sliding part pressed against a bound sets
// it, and `clampRotation` parts later in the array then keep still.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/RotationPart.h"

namespace game {

class StatuePuzzleCompletor;

class ObjectController : public engine::Script {
 public:
  static constexpr float kFixedStepSeconds = 0.4f;

  std::vector<RotationPart> parts;
  engine::Event<ObjectController*> OnPuzzleSolved;
  engine::Space selfSpace = engine::Space::Self;
  engine::Space selfSpaceMovement = engine::Space::Self;
  engine::Ref<StatuePuzzleCompletor> puzzleCompletor;
  bool isSolved = false;

  bool IsClampValueReached() const { return isClampValueReached_; }

  void Start() override;
  void CustomAction(float input);
  void CheckPuzzleCompletion();
  void AutoRotateFixedParts();

  static void Bind(engine::ClassBinder<ObjectController>& b);

 protected:
  static float GetAxisAngle(const RotationPart& part);
  static void SetAxisAngle(const RotationPart& part, float angle);
  static bool IsPartSolved(const RotationPart& part);
  engine::Routine FixedStep(int index);

  template <class T>
  static void BindController(engine::ClassBinder<T>& b);

 private:
  bool isClampValueReached_ = false;
};

template <class T>
void ObjectController::BindController(engine::ClassBinder<T>& b) {
  b.Field("parts", &T::parts)
      .Field("selfSpace", &T::selfSpace)
      .Field("selfSpaceMovement", &T::selfSpaceMovement)
      .Field("puzzleCompletor", &T::puzzleCompletor)
      .Field("isSolved", &T::isSolved)
      .Method("CustomAction", &T::CustomAction)
      .Method("CheckPuzzleCompletion", &T::CheckPuzzleCompletion)
      .Method("AutoRotateFixedParts", &T::AutoRotateFixedParts);
}

}  // namespace game
