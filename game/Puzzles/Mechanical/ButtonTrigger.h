#pragma once
// ButtonTrigger: one of a pair of floor buttons; it lights while held and tells its pair handler
// after every change.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Renderer.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class ButtonsWaterHandler;

class ButtonTrigger : public PuzzleComponent {
 public:
  std::vector<engine::Ref<engine::Renderer>> rendererObject;
  engine::Color newEmissionColor{1, 0, 0, 1};
  engine::Color defaultEmissionColor{1, 0, 0, 1};
  float emissionIntensity = 1.f;
  bool canHandleAnimUsingParams = false;  // declared; not read
  engine::Ref<engine::Animator> _animator;
  std::string _animatorPlay = "play";
  std::string _animatorStop = "stop";
  engine::Ref<ButtonsWaterHandler> buttonsHandler;
  bool isPressed = false;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;

  static void Bind(engine::ClassBinder<ButtonTrigger>& b);

 private:
  void Set(bool pressed);
};

}  // namespace game
