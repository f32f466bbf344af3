#pragma once
// FinalLightSource: the laser chain's goal. The first time the chain reaches it, the completion
// runs: shot, particles, doors, then the level's exit 6.65 s later; later arrivals do nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class FinalLightSource : public engine::Script {
 public:
  engine::Ref<engine::GameObject> _vCamera;
  engine::Ref<engine::GameObject> _particleEffect;
  engine::Ref<engine::GameObject> _leftDoor, _rightDoor;

  engine::Routine PuzzleCompleted();
  void EmitLight();
  // The chain reached it: the completion starts on the first arrival only.
  void Reached();
  bool reached() const { return reached_; }

  static void Bind(engine::ClassBinder<FinalLightSource>& b);

 private:
  bool reached_ = false;
};

}  // namespace game
