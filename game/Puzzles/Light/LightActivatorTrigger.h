#pragma once
// LightActivatorTrigger: the light button of the laser box puzzle. A press lights its lamps,
// starts the source for `lightDuration` and shows the shot, which ends 1 s after the light stops
// whatever the chain did; leaving resets the lamps but lets the light run on.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Renderer.h"
#include "game/Puzzles/Light/InitialLightSource.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class LightActivatorTrigger : public PuzzleComponent {
 public:
  std::vector<engine::Ref<engine::Renderer>> rendererObject;
  engine::Color newEmissionColor{1.f, 0.f, 0.f, 1.f};
  engine::Color defaultEmissionColor{1.f, 0.f, 0.f, 1.f};
  float emissionIntensity = 1.f;
  engine::Ref<engine::GameObject> virtual_cam;
  engine::Ref<engine::Animator> _animator;
  std::string _animatorPlay = "play";
  std::string _animatorStop = "stop";
  engine::Ref<InitialLightSource> lightSource;
  float lightDuration = 3.f;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;
  void EnableCamera();
  void DisableCamera();

  static void Bind(engine::ClassBinder<LightActivatorTrigger>& b);
};

}  // namespace game
