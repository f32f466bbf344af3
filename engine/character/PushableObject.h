#pragma once
// PushableObject: a heavy object that characters push and pull through its push points.
//
// Outside push mode its body is made kinematic (when kinematicWhenIdle is set), so walking into
// it does not shove it. EnterPushMode makes the body dynamic with its rotation frozen, for the
// pusher to drive its velocity; ExitPushMode stops the body and marks the object stopping until
// its body has come to rest (checked each physics step), then makes it kinematic again. The
// object is blocked while it is stopping or its body falls. The pusher reports moves through
// NotifyStartMove, NotifyStopMove and NotifySpeedChanged (0..1), which raise the events.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace engine {

class Rigidbody;

class PushableObject : public Script {
 public:
  Rigidbody* body() const;
  bool isInPushMode() const { return inPushMode_; }
  bool isStopping() const { return isStopping_; }
  bool isMoving() const { return isMoving_; }
  bool isBlocked() const;

  void EnterPushMode();
  void ExitPushMode();
  void NotifyStartMove();
  void NotifyStopMove();
  void NotifySpeedChanged(float speed);

  SceneEvent<> onStartMove;
  SceneEvent<> onStopMove;
  SceneEvent<float> onSpeedChanged;
  SceneEvent<> onEnterPushMode;
  SceneEvent<> onExitPushMode;

  void Start() override;
  void FixedUpdate() override;

  static void Bind(ClassBinder<PushableObject>& b);

 private:
  bool kinematicWhenIdle_ = true;
  bool inPushMode_ = false;
  bool isStopping_ = false;
  bool isMoving_ = false;
  int stoppingSteps_ = 0;  // physics steps since the let-go
  int idleConstraints_ = 0;
};

}  // namespace engine
