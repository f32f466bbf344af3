#pragma once
// PushableCageEnableActionTrigger: the first level's hint volume at the cage's goal. When the cage
// arrives it starts its tutorial step and goes 2 s later; once the tutorial is past that step the
// volume is gone from its first frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Tutorial/TutorialEnums.h"

namespace game {

class PushableCageEnableActionTrigger : public engine::Script {
 public:
  static constexpr float kGoneSeconds = 2.f;

  engine::Ref<engine::GameObject> ActionExitColider;
  TutorialState currentTutorialState = TutorialState::ActionExit;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void DisableGameobject();

  static void Bind(engine::ClassBinder<PushableCageEnableActionTrigger>& b);
};

}  // namespace game
