#pragma once
// InitialLightSource: the laser chain's source. While its timer runs it emits every frame: one
// link to the first thing ahead; a box struck traces the rest of the chain. The timer's end
// switches its beam and the whole chain off; a new start restarts the timer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/LineRenderer.h"
#include "game/Puzzles/Light/LightRedirector.h"

namespace game {

class InitialLightSource : public engine::Script {
 public:
  static constexpr float kRayLength = 50.f;
  static constexpr float kMissLength = 10.f;

  engine::Ref<engine::LineRenderer> lightBeam;
  engine::Ref<LightRedirector> _nextPrismBeam;
  engine::Coroutine emitRoutine;
  bool isEmitting = false;

  void StartLightEmission(float duration);
  void EmitLight();
  void DisableChain();
  void Update() override;

  static void Bind(engine::ClassBinder<InitialLightSource>& b);

 private:
  engine::Routine Emit(float duration);
};

}  // namespace game
