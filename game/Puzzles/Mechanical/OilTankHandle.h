#pragma once
// OilTankHandle: the lever on the oil tank. Pulled, it opens the tank and lets oil along the
// first path for `reverseDuration` seconds, then closes it and can be pulled again. The completing
// socket stops all that: the pushing ends, the players leave the scene and `OnPuzzleCompletion`
// runs (the season-end timeline and the exit).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class PushingObject;

class OilTankHandle : public PuzzleTriggerHandler {
 public:
  std::vector<engine::Ref<PushingObject>> pushingObjects;
  engine::Ref<engine::Transform> playerTargetPosition;
  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<engine::TweenClip> handleLever, tankDoor, tankOil, oilPath;
  engine::Ref<engine::BoxCollider> boxCollider;
  float reverseDuration = 60.f;
  bool isPuzzleCompletion = false;
  engine::SceneEvent<> OnPuzzleCompletion;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void PuzzleCompletedFromPipe();
  void LeaveLiver();

  static void Bind(engine::ClassBinder<OilTankHandle>& b);

 private:
  engine::Routine Open(engine::Ref<engine::GameObject> player);
  engine::Routine Close(float duration);
  engine::Routine Complete();
};

}  // namespace game
