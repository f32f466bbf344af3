#pragma once
// LadderAction: lets a character get on a ladder, climb it and get off, each with its own named
// input (enter, exit, vertical) whose use flag locks it.
//
// - Standing in a ladder's trigger volume, a press of enter gets on: the motor stops and is held
//   (lockMovement), the character is put on the ladder's line at its nearest point, facing the
//   ladder, and onEnterLadder is raised.
// - On the ladder, each physics step moves it along the line by the vertical input × climbSpeed.
//   Climbing past the top puts it on the top exit point; climbing down past the bottom leaves it
//   at the bottom; a press of exit lets go where it is. Getting off releases the motor and raises
//   onExitLadder. Switching the action off while climbing gets off.
// - Animator, where the parameter exists: bool IsUsingLadder, float InputVertical while climbing.
#include "engine/character/NamedInput.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace engine {

class CharacterMotor;
class Ladder;

class LadderAction : public Script {
 public:
  NamedInput& enterInput() { return enterInput_; }
  NamedInput& exitInput() { return exitInput_; }
  NamedInput& verticalInput() { return verticalInput_; }
  float climbSpeed() const { return climbSpeed_; }

  bool isUsingLadder() const { return isUsingLadder_; }
  // The ladder whose volume the character stands in (or is climbing), or none.
  Ladder* currentLadder() const;

  // False when there is no usable ladder here, or already on one.
  bool EnterLadder();
  void ExitLadder();

  SceneEvent<> onEnterLadder;
  SceneEvent<> onExitLadder;

  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  static void Bind(ClassBinder<LadderAction>& b);

 private:
  CharacterMotor* motor() const;
  void PlaceAt(float t);
  void SetAnimatorBool(bool on);

  NamedInput enterInput_{"E", "A", "LadderEnter"};
  NamedInput exitInput_{"Q", "B", "LadderExit"};
  NamedInput verticalInput_{"Vertical", "LeftAnalogVertical", "Vertical"};
  float climbSpeed_ = 1.5f;

  Ref<Ladder> ladder_;
  bool inVolume_ = false;
  bool isUsingLadder_ = false;
  float t_ = 0.f;  // place on the ladder's line, 0 bottom .. 1 top
  float climbInput_ = 0.f;
};

}  // namespace engine
