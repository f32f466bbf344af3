#pragma once
// The fixture of the animation tests: a fresh world with the recorder registered, the content
// root on this folder's content/, and a helper that builds an animator from controller text.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "tests/engine/anim/AnimRecorder.h"
#include "tests/support/SimWorld.h"

namespace anim_test {

class AnimWorld : public testing_support::SimWorld {
 protected:
  AnimWorld() {
    engine::TypeRegistry::Register<AnimRecorder>("AnimRecorder");
    engine::Content::SetRoot(std::string(TWOFOLD_SOURCE_DIR) + "/tests/engine/anim/content");
  }
  ~AnimWorld() override { engine::Content::ResetRoot(); }

  // An object with an animator playing `controllerJson` and a recorder beside it.
  engine::Animator* MakeAnimator(const std::string& controllerJson, const std::string& name = "Actor") {
    engine::GameObject* go = Create(name);
    auto* a = go->AddComponent<engine::Animator>();
    a->SetController(engine::AnimatorController::FromText(controllerJson, name));
    recorder = go->AddComponent<AnimRecorder>();
    return a;
  }

  AnimRecorder* recorder = nullptr;
};

}  // namespace anim_test
