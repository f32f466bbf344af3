#pragma once
// GearPuzzleCompletion: the shot once the gear has reached the end of its track: the handles let
// go of whoever holds them and cannot be taken again, the gear and the doors play, and the level's
// exit opens.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/TweenClip.h"

namespace game {

class RotatingObject;

class GearPuzzleCompletion : public engine::Script {
 public:
  engine::Ref<engine::Animator> puzzleCompletionAnim;
  engine::Ref<engine::TweenClip> gearTween;
  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<engine::GameObject> doorLeft;
  engine::Ref<engine::GameObject> doorRight;
  std::vector<engine::Ref<RotatingObject>> rotatingObjects;

  // Run on the gear mover, which starts it.
  engine::Routine PuzzleCompletionOnTrigger();

  static void Bind(engine::ClassBinder<GearPuzzleCompletion>& b);
};

}  // namespace game
