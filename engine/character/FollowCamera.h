#pragma once
// FollowCamera: the third-person camera that orbits the character's main target.
//
// Guarantees:
// - Each frame (LateUpdate, after the characters moved) it takes one step unless frozen: the
//   look point follows the main target (smoothed by the state's smoothFollow), raised by the
//   state's height and shifted by the 2-D offset (x along the view's right, y up); the camera
//   sits `distance` behind it along the view at the current yaw and pitch, shifted sideways by
//   the state's `right`. The offset applies at once, so a one-step update shows a new offset.
// - States come by name from content/cameras/<name>.json, loaded once per camera, or from
//   AddState. Changing state
//   with smooth set blends height, distance, side shift and field of view (and, for a state with
//   preset angles, yaw and pitch) over the new state's blendTime; without it the change is
//   immediate. An unknown name is logged and changes nothing.
// - Frozen, the camera holds still: steps, blends and camera input do nothing until unfrozen.
// - Init (re-initialise) ends any blend, puts the look point on the target and, for a state with
//   preset angles, turns the view to them; then it places the camera at once.
// - The movement-input source, set by game code, gives the controlled character's movement input
//   (x sideways, y forward); a state with followMovement turns the view with its x.
//
// Data: the target and offset, the state cache, the blend (from-values, elapsed time), yaw,
// pitch and the smoothed look point.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/character/FollowCameraState.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Camera;

class FollowCamera : public Script {
 public:
  using MovementInputSource = std::function<Vector2()>;

  Transform* mainTarget() const { return mainTarget_.Get(); }
  void SetMainTarget(Transform* target) { mainTarget_ = target; }
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 o) { offset_ = o; }

  // Makes a state known by its name without content (replacing one of that name).
  void AddState(FollowCameraState state);
  // False (logged) when there is no state of that name.
  bool ChangeState(const std::string& stateName, bool smooth);
  const std::string& currentStateName() const { return state_.name; }
  const FollowCameraState& currentState() const { return state_; }
  bool isBlending() const { return blendDuration_ > 0.f; }

  bool isFrozen() const { return frozen_; }
  void SetFreeze(bool frozen) { frozen_ = frozen; }

  // One step now, on the frame's delta time.
  void UpdateCamera();
  void Init();
  // Camera input: x turns the yaw, y the pitch (scaled by the state's sensitivities).
  void RotateCamera(float x, float y);
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }

  void SetMovementInputSource(MovementInputSource source) { movementSource_ = std::move(source); }

  // The render camera on this object or below it, or none.
  Camera* targetCamera() const;

  static void Bind(ClassBinder<FollowCamera>& b);

  // A state file of cameras/ (as a path under content/); none, logged, when it is missing or bad.
  static std::optional<FollowCameraState> ReadState(const std::string& file);

  void Start() override;
  void LateUpdate() override;

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  struct Framing {
    float height = 0.f, distance = 0.f, right = 0.f, fieldOfView = 60.f;
  };
  const FollowCameraState* Find(const std::string& stateName);
  Framing Current() const;
  float TargetYaw() const;
  void ClampAngles();
  void Step(float dt);
  void Place(const Framing& f);

  // Serialized.
  Ref<Transform> mainTarget_;
  Vector2 offset_{0.f, 0.f};
  std::string startState_ = "Default";
  bool frozen_ = false;

  // Runtime.
  std::map<std::string, FollowCameraState> cache_;
  FollowCameraState state_;
  bool hasState_ = false;
  Framing from_;
  float fromYaw_ = 0.f, fromPitch_ = 0.f;
  float blendElapsed_ = 0.f, blendDuration_ = 0.f;
  float yaw_ = 0.f, pitch_ = 0.f;
  Vector3 lookPoint_{0.f, 0.f, 0.f};
  bool hasLookPoint_ = false;
  MovementInputSource movementSource_;
};

}  // namespace engine
