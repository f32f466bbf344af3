#pragma once
// AnimatorMoveSender: sits beside an animator and passes each of its animator moves on to the
// registered receivers, in the order they registered, each call guarded. Receivers that are gone
// are dropped; one that is a behaviour is skipped while it is not active and enabled.
#include <vector>

#include "engine/character/AnimatorMoveReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Animator;

class AnimatorMoveSender : public Script {
 public:
  // The sender on the animator's object, added when there is none.
  static AnimatorMoveSender* For(Animator* animator);

  void AddReceiver(AnimatorMoveReceiver* receiver);
  void RemoveReceiver(AnimatorMoveReceiver* receiver);
  int receiverCount() const { return static_cast<int>(receivers_.size()); }

  void OnAnimatorMove() override;

  static void Bind(ClassBinder<AnimatorMoveSender>&) {}

 private:
  std::vector<Ref<AnimatorMoveReceiver>> receivers_;
};

}  // namespace engine
