#pragma once
// PressurePlatePress: a plate that recolours, sounds, shows its particles and runs its scene event
// lists while a character stands on it, optionally with a camera (and a 2.5 s intro shot).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/render/Renderer.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class PressurePlatePress : public PuzzleComponent {
 public:
  static constexpr float kIntroSeconds = 2.5f;

  engine::Ref<engine::GameObject> virtualCamera;
  bool showIntroCamera = false;
  std::vector<engine::Ref<engine::Renderer>> rendererObject;
  engine::Color newColor{1, 0, 0, 1};
  engine::Color defaultColor{1, 0, 0, 1};
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> particle;
  engine::SceneEvent<> ActionOnEnter;
  engine::SceneEvent<> ActionOnExit;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;
  engine::Routine IntroCamera();

  static void Bind(engine::ClassBinder<PressurePlatePress>& b);
};

}  // namespace game
