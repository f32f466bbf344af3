#pragma once
// VaultAction: one entry of a VaultingController's list. `CheckAction` says whether the action may
// start now (and when it holds, the action has set itself up and taken the body); then its frame
// and physics steps run until one returns false. The IK pass runs for the controller's current
// action, running or just ended.
//
// The helpers below are the obstacle probe and motion shared by the obstacle vault, the jump over
// and the slide.
#include <string>

#include "engine/anim/MotionClip.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/RayHit.h"

namespace game::Climbing {

class Action;
class ThirdPersonController;
class AnimationCharacterController;

class VaultAction {
 public:
  explicit VaultAction(ThirdPersonController* controller);
  // Copies the settings; the start delay is kept as minus its size.
  VaultAction(ThirdPersonController* controller, const Action* settings);
  virtual ~VaultAction() = default;

  virtual bool CheckAction() = 0;
  virtual bool Update() { return true; }
  virtual bool FixedUpdate() { return true; }
  virtual void OnAnimatorIK(int /*layerIndex*/) {}

  engine::Ref<engine::MotionClip> clip;
  engine::Ref<ThirdPersonController> controller;
  engine::Ref<AnimationCharacterController> animator;
  engine::Vector3 targetPos{0.f, 0.f, 0.f};
  engine::Quaternion targetRot{1.f, 0.f, 0.f, 0.f};
  engine::Vector3 startPos{0.f, 0.f, 0.f};
  engine::Quaternion startRot{1.f, 0.f, 0.f, 0.f};
  float vaultTime = 0.f;
  float animLength = 0.f;
  engine::Vector3 kneeRaycastOrigin{0.f, 0.f, 0.f};
  float kneeRaycastLength = 1.f;
  float landOffset = 0.7f;
  float startDelay = 0.f;
  int layer = 0;
  std::string tag;

 protected:
  // The start press and the obstacle ahead: a tagged front or back face (met squarely when
  // `squarely`), with ground beyond it. `face` and `landing` are filled on success.
  bool ProbeObstacle(bool pressed, bool squarely, engine::RayHit& face, engine::Vector3& landing) const;
  // Remembers the start pose, aims at the landing and takes the body.
  void StartTowards(const engine::Vector3& landing);
  // The clip's length plus the (negative) start delay; 0 without a clip.
  float ClipLength() const;
  // One frame of progress at the current state's speed (plus `speedBonus`).
  void Advance(float speedBonus = 0.f);
  // Turns in the first quarter of the motion and moves along it.
  void MoveAlong() const;
};

}  // namespace game::Climbing
