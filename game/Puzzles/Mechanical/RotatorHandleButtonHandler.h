#pragma once
// RotatorHandleButtonHandler: a floor button that brings a set of push handles out (their tween
// clips forwards, colliders and push components on) with a 2.5 s camera shot while held, and takes
// them back when released, ending any push interaction on them. Only the character holding it
// releases it; a second one stepping on does nothing.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class RotatorHandleButtonHandler : public PuzzleComponent {
 public:
  static constexpr float kShotSeconds = 2.5f;

  std::vector<engine::Ref<engine::Renderer>> rendererObject;
  std::vector<engine::Ref<engine::TweenClip>> handleObjects;
  engine::Ref<engine::GameObject> particleObject;
  engine::Color newEmissionColor{1, 0, 0, 1};
  engine::Color defaultEmissionColor{1, 0, 0, 1};
  float emissionIntensity = 1.f;
  engine::Ref<engine::GameObject> cameraRendererDoorPosition;
  bool _isTrigger = false;
  engine::Ref<engine::GameObject> _triggerObject;
  bool canHandleAnimUsingParams = false;  // declared; not read
  engine::Ref<engine::Animator> _animator;
  std::string _animatorPlay = "play";
  std::string _animatorStop = "stop";

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;
  void DisableCamera();

  static void Bind(engine::ClassBinder<RotatorHandleButtonHandler>& b);
};

}  // namespace game
