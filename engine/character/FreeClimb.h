#pragma once
// FreeClimb: climbing on walls of the climb layers, for as long as the component is switched on.
//
// - Facing a climbable wall (a ray from chest height along the facing finds one within
//   probeLength), a press of climbInput gets on: the motor stops and is held, the character
//   faces the wall wallDistance away from it, and onStartClimb is raised.
// - On the wall, each physics step moves it across and up the wall by the character input's
//   horizontal and vertical axes × climbSpeed (their locks apply), keeping it facing the wall at
//   wallDistance. A move that would leave the wall sideways or downwards is refused; one that
//   goes over the top stands the character on the top when there is ground there (refused
//   otherwise). Reaching the ground going down, a press of climbInput, or switching the
//   component off lets go: the motor is released and onExitClimb is raised.
// - Animator, where the parameter exists: bool IsClimbing; floats InputHorizontal and
//   InputVertical while climbing.
#include "engine/character/NamedInput.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace engine {

class CharacterMotor;
struct RayHit;

class FreeClimb : public Script {
 public:
  NamedInput& climbInput() { return climbInput_; }
  int climbLayer() const { return climbLayer_; }
  void SetClimbLayer(int mask) { climbLayer_ = mask; }
  bool isClimbing() const { return isClimbing_; }
  Vector3 wallNormal() const { return wallNormal_; }

  // False when there is no climbable wall ahead or it already climbs.
  bool StartClimb();
  void ExitClimb();

  SceneEvent<> onStartClimb;
  SceneEvent<> onExitClimb;

  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

  static void Bind(ClassBinder<FreeClimb>& b);

 private:
  CharacterMotor* motor() const;
  bool ProbeWall(const Vector3& feet, const Vector3& direction, float length, RayHit& hit) const;
  void Hold(const Vector3& feet, const RayHit& wall);
  bool TryClimbOnTop(const Vector3& feet);
  void SetAnimator(float h, float v, bool climbing);

  NamedInput climbInput_{"F", "RB", "Climb"};
  int climbLayer_ = 1;
  float climbSpeed_ = 1.2f;
  float wallDistance_ = 0.4f;
  float chestHeight_ = 1.2f;
  float probeLength_ = 0.8f;

  bool isClimbing_ = false;
  Vector3 wallNormal_{0.f, 0.f, 0.f};
  float h_ = 0.f, v_ = 0.f;
};

}  // namespace engine
