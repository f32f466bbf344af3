/*
 * Checks that listeners on one object hear the move events of an animator on another. The sender
 * is looked up from the animator, listeners register with it, and each frame the animator runs
 * becomes one call per enabled listener. The controller text supplies a single looping state, so
 * the animator has something to play.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/character/AnimatorMoveSender.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

class MoveListener : public Script, public AnimatorMoveReceiver {
 public:
  void OnAnimatorMoveEvent() override { ++calls; }
  int calls = 0;
};

class AnimatorMoves : public testing_support::SimWorld {
 protected:
  AnimatorMoves() {
    GameObject* model = Create("Model");
    animator = model->AddComponent<Animator>();
    animator->SetController(AnimatorController::FromText(
        R"({"layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})",
        "Idle"));
    character = Create("Character");
  }
  Animator* animator = nullptr;
  GameObject* character = nullptr;
};

TEST_F(AnimatorMoves, ReceiversOnAnotherObjectHearEachMoveWhileSwitchedOn) {
  auto* a = character->AddComponent<MoveListener>();
  auto* b = character->AddComponent<MoveListener>();
  AnimatorMoveSender* sender = AnimatorMoveSender::For(animator);
  ASSERT_EQ(AnimatorMoveSender::For(animator), sender) << "one sender per animator";
  sender->AddReceiver(a);
  sender->AddReceiver(b);
  // A second registration of the same listener has no effect: five frames bring 5 calls, not 10.
  sender->AddReceiver(a);
  Step(5);
  EXPECT_EQ(a->calls, 5);
  EXPECT_EQ(b->calls, 5);
  b->SetEnabled(false);
  Step(3);
  EXPECT_EQ(a->calls, 8);
  EXPECT_EQ(b->calls, 5);
  Object::DestroyImmediate(a);
  Step(1);
  // The destroyed listener has dropped off the list, while the disabled one stays registered and
  // merely hears nothing.
  EXPECT_EQ(sender->receiverCount(), 1);
  sender->RemoveReceiver(b);
  EXPECT_EQ(sender->receiverCount(), 0);
}

}  // namespace

}  // namespace engine
