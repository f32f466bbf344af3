#pragma once
namespace engine {

// What a component implements to hear of every animator move of a character whose animator may
// sit on another object; it registers with that animator's AnimatorMoveSender. A receiver that
// is a behaviour hears nothing while it is not active and enabled.
class AnimatorMoveReceiver {
 public:
  virtual ~AnimatorMoveReceiver() = default;
  virtual void OnAnimatorMoveEvent() = 0;
};

}  // namespace engine
