#pragma once
// The tutorial's pointing hand: plays its animation state each time it is shown.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class TutorialHandController : public engine::Script {
 public:
  std::string AnimationName;
  engine::Ref<engine::Animator> animator;

  void OnEnable() override {
    if (engine::Animator* a = animator.Get()) a->Play(AnimationName);
  }

  static void Bind(engine::ClassBinder<TutorialHandController>& b) {
    b.Field("AnimationName", &TutorialHandController::AnimationName,
            {.names = engine::ContentName::AnimatorState, .of = "animator"})
        .Field("animator", &TutorialHandController::animator);
  }
};

}  // namespace game
