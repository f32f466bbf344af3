#pragma once
// RotatingObject: the general joystick handle. One axis turns the handle's object continuously or
// in steps, or slides it along a local axis inside a clamp. Stepped turns send track actions to a
// gear track, at most one per cooldown: a step that starts inside the cooldown is applied at once,
// without an action. Moving the handle can also end a linked pulley interaction of player 2: the
// link arms itself on one physics step and fires on a later deflected one.
#include "engine/core/Routine.h"
#include "game/Puzzles/Mechanical/JoystickHandle.h"
#include "game/Puzzles/Mechanical/TrackAction.h"

namespace game {

class GearMover;
class PullyRotatorController;

class RotatingObject : public JoystickHandle {
 public:
  static constexpr float kPullyBreakInput = 0.01f;

  engine::Ref<GearMover> gearMover;
  TrackAction positiveInputTrackAction = TrackAction::MoveNext;
  TrackAction negativeInputTrackAction = TrackAction::MovePrevious;
  float rotationActionCooldown = 0.5f;
  float lastRotationActionTime = 0.f;
  Axis clamDirection = Axis::X;
  float clampMin = -10.f;
  float clampMax = 10.f;
  bool _isChildOnTrigger = true;
  int _playerAnimatorInputSpeedDivider = 1;
  engine::Event<engine::Vector3> OnObjectMoved;
  engine::Ref<PullyRotatorController> pullyRotatorController;
  bool isActionPerform = false;

  void PerformAction(engine::GameObject* player) override;
  engine::Routine EnablePushingObject(engine::Ref<engine::GameObject> player);
  engine::Routine DisablePushingObject(engine::GameObject* obj);
  void FixedUpdate() override;
  engine::Routine RotateSmoothly(float input);

  static void Bind(engine::ClassBinder<RotatingObject>& b);

 private:
  void Slide(float input);
  void HandOffPully(float input);
};

}  // namespace game
