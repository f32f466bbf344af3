#pragma once
// LShapeRotator: the handle of an L-shaped piece: rotation only, always the horizontal axis, with
// followers listening to `OnObjectRotated`. Its stepped turn smooths the animator's input, can be
// cancelled with the key M (the piece turns back to where it started, the angle is not counted),
// and keeps the handle busy for `Rotationdelay` after each step.
#include "engine/core/Routine.h"
#include "game/Puzzles/Mechanical/JoystickHandle.h"

namespace game {

class LShapeRotator : public JoystickHandle {
 public:
  static constexpr float kIdleSmoothing = 0.8f;

  float smoothedVerticalInput = 0.f;

  void PerformAction(engine::GameObject* player) override;
  engine::Routine EnablePushingObject(engine::Ref<engine::GameObject> player);
  engine::Routine DisablePushingObject(engine::GameObject* obj);
  void FixedUpdate() override;
  engine::Routine RotateSmoothly(float input);

  static void Bind(engine::ClassBinder<LShapeRotator>& b);

 private:
  engine::Routine Cancel(engine::Ref<engine::Transform> object, engine::Quaternion start);
};

}  // namespace game
