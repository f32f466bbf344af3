#pragma once
// ContainerPuzzleCompletion: the reward of a solved container puzzle, bound in the scene to its
// completion event: the bridge comes, the grill goes, and the shot hands the controls back.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/TweenClip.h"

namespace game {

class ContainerPuzzleCompletion : public engine::Script {
 public:
  engine::Ref<engine::GameObject> PuzzleCompletionCamera;
  engine::Ref<engine::TweenClip> BridgeAnim;
  engine::Ref<engine::GameObject> _grill;
  engine::Ref<engine::GameObject> _particleEffect;

  void OnCompletion();
  engine::Routine CompletionRoutine();

  static void Bind(engine::ClassBinder<ContainerPuzzleCompletion>& b);
};

}  // namespace game
