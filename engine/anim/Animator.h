#pragma once
// Animator: plays the state machine of an animator controller on a rig of named child transforms.
//
// Guarantees (rule 11 of the architecture):
// - Play and CrossFade are requests: they take effect at the animator's next update (the frame's
//   animator phase, or an explicit Update(dt)); until then state queries report the old state.
// - Triggers stay set until a transition that tests them is taken; that transition consumes them.
// - Animation events fire when a state's normalized time reaches them (an event at 0 fires on
//   entering the state, one at 1 when a cycle ends; on a looping state once per cycle). Each calls
//   the bound method of that name on every component of the object that has it.
// - Per update, in order: requests applied; each layer's states advance and their events fire;
//   transitions are taken; root motion is computed (and applied when applyRootMotion is set);
//   target matching moves the object; OnAnimatorMove goes to every live behaviour on the object;
//   then, for each layer with an IK pass, IK goals are reset and OnAnimatorIK(layer) is sent.
//
// How it works: each layer keeps its current state and time and, during a transition, the next
// state, its time and the transition's progress. Times are normalized (1 = one state length) and
// kept in double precision; crossings are tested with a small tolerance so an event at 0.5 of a
// one-second state fires on the 30th frame at 60 fps. Transitions are not interrupted once begun.
// Disabling the animator (or its object) resets it to its controller's defaults on the next
// enable, unless keepAnimatorStateOnDisable is set.
//
// Data kept: the shared controller, parameter values and damping velocities, per-layer runtime
// state and pending requests, IK goals and look-at, the running target match, resolved bones.
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorClipSnapshot.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateSnapshot.h"
#include "engine/anim/Humanoid.h"
#include "engine/anim/TargetMatchMask.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class AnimationSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
 public:
  static constexpr float kUnsetTime = -std::numeric_limits<float>::infinity();

  // Controller: by content name, or one built from text. Either rebinds.
  void SetController(const std::string& name);
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const;
  const std::string& controllerName() const { return controllerName_; }

  // Parameters. A missing name or wrong type is warned once per name and ignored.
  void SetFloat(const std::string& name, float value);
  // Damped: moves towards value with a smoothing time, by one step of deltaTime.
  void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
  void SetInteger(const std::string& name, int value);
  void SetBool(const std::string& name, bool value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  bool GetBool(const std::string& name) const;  // also reads a trigger
  bool HasParameter(const std::string& name) const;
  bool HasParameter(const std::string& name, AnimatorParameterType type) const;
  const std::vector<AnimatorController::Parameter>& parameters() const;
  int parameterCount() const { return static_cast<int>(parameters().size()); }
  static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

  // State requests, applied at the next update. layer -1: the first layer with that state.
  // normalizedTime unset: stay if that state already plays, else start at 0.
  void Play(const std::string& state, int layer = -1, float normalizedTime = kUnsetTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kUnsetTime);
  void PlayInFixedTime(const std::string& state, int layer = -1, float fixedTime = kUnsetTime);
  // duration as a fraction of the current state's length; offset in the destination's normalized time.
  void CrossFade(const std::string& state, float normalizedDuration, int layer = -1,
                 float normalizedTimeOffset = kUnsetTime);
  void CrossFadeInFixedTime(const std::string& state, float durationSeconds, int layer = -1,
                            float fixedTimeOffset = kUnsetTime);

  AnimatorStateSnapshot GetCurrentState(int layer) const;
  AnimatorStateSnapshot GetNextState(int layer) const;  // empty outside a transition
  std::vector<AnimatorClipSnapshot> GetCurrentClips(int layer) const;
  std::vector<AnimatorClipSnapshot> GetNextClips(int layer) const;
  bool IsInTransition(int layer) const;

  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(const std::string& name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }
  bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepAnimatorStateOnDisable(bool on) { keepStateOnDisable_ = on; }

  // Back to the controller's defaults (states, parameters, pending requests) and bones looked up again.
  void Rebind();
  // One update now, as the frame's animator phase would run it.
  void Update(float deltaTime);

  // Root motion of the last update, in world axes.
  bool applyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool on) { applyRootMotion_ = on; }
  Vector3 deltaPosition() const { return deltaPosition_; }
  Vector3 velocity() const { return velocity_; }

  // IK goals: reset before each IK pass (weights 0, pose of the goal's bone), set inside OnAnimatorIK.
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  void SetLookAtPosition(const Vector3& position);
  void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                       float clampWeight = 0.5f);
  Vector3 lookAtPosition() const { return lookAt_.position; }
  float lookAtWeight() const { return lookAt_.weight; }

  // Target matching on layer 0's current state: over [start, end] of its normalized time the
  // object is moved (and turned) so that `target` arrives at the pose at `end`. A request while a
  // match runs is discarded. The match ends when done, when the state is left, or on interrupt.
  void MatchTarget(const Vector3& position, const Quaternion& rotation, AvatarTarget target,
                   const TargetMatchMask& mask, float startNormalizedTime, float targetNormalizedTime = 1.0f,
                   bool completeMatch = true);
  void InterruptMatchTarget(bool completeMatch = true);
  bool isMatchingTarget() const { return match_.has_value(); }
  // Chooses the bone that targetPosition/targetRotation report.
  void SetTarget(AvatarTarget target, float targetNormalizedTime);
  Vector3 targetPosition() const;
  Quaternion targetRotation() const;

  // The child transform standing for a humanoid bone; none when the rig has no such child.
  Transform* GetBoneTransform(HumanBodyBones bone) const;

  static void Bind(ClassBinder<Animator>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 public:
  void OnFieldsLoaded() override;

 private:
  friend class AnimationSystem;
  struct Request {
    enum class Kind { Play, CrossFade } kind = Kind::Play;
    int state = -1;
    bool fixedTime = false;
    float time = kUnsetTime;
    float duration = 0.0f;
    bool fixedDuration = false;
  };
  struct LayerRuntime {
    int current = -1;
    double time = 0.0;
    bool entering = true;
    int next = -1;
    double nextTime = 0.0;
    bool nextEntering = true;
    double elapsed = 0.0;
    double duration = 0.0;
    float weight = 1.0f;
    std::optional<Request> request;
  };
  struct IKGoalState {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  struct LookAtState {
    Vector3 position{0.0f};
    float weight = 0.0f, bodyWeight = 0.0f, headWeight = 1.0f, eyesWeight = 0.0f, clampWeight = 0.5f;
  };
  struct Match {
    int state = -1;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    AvatarTarget target = AvatarTarget::Root;
    TargetMatchMask mask;
    double start = 0.0, end = 1.0;
    double last = 0.0;
  };
  struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
    float dampVelocity = 0.0f;
  };

  bool EnsureReady() const;
  void ResetRuntime();
  // One whole update; false when it had to stop because the animator was torn down by a callback.
  bool RunUpdate(double dt);
  bool AdvanceLayer(int layer, double dt, Vector3* rootMotion);
  // Fires the events a state passes from `from` to `to`; false when a callback tore the animator down.
  bool FireEvents(int layer, int state, double from, double to, bool inclusive);
  void Dispatch(const AnimatorController::Event& e, const AnimatorController::State& s);
  void TakeTransitions(int layer, double from, double to, bool inclusive);
  bool ConditionsHold(const AnimatorController::Transition& t) const;
  bool ExitTimeReached(const AnimatorController::State& s, const AnimatorController::Transition& t, double from,
                       double to, bool inclusive) const;
  void BeginTransition(int layer, const AnimatorController::Transition& t);
  void ApplyRequest(int layer, const Request& r);
  double StateRate(const AnimatorController::State& s) const;
  Vector3 RootMotionOf(int state, double from, double to) const;
  void ApplyMatch();
  void SendAnimatorMove();
  bool RunIKPasses();
  void ResetIKGoals();

  int ResolveLayerForState(const std::string& state, int layer, int& stateIndex) const;
  void Queue(int layer, Request r);
  const AnimatorController::State* StateAt(int layer, int state) const;
  AnimatorStateSnapshot InfoOf(int layer, int state, double time) const;
  int ParameterIndex(const std::string& name, AnimatorParameterType type, bool warn) const;
  void ReportOnce(const std::string& text, bool error = false) const;
  std::string Who() const;
  Transform* TargetBone(AvatarTarget target) const;
  bool ValidLayer(int layer) const;

  void PlayState(const std::string& state) { Play(state); }  // the one-argument form scenes bind

  // Serialized.
  std::string controllerName_;
  bool applyRootMotion_ = false;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable_ = false;
  std::map<std::string, std::string> boneMap_;  // bone name -> child name or path

  // Runtime.
  mutable std::shared_ptr<const AnimatorController> controller_;
  mutable bool ready_ = false;
  mutable bool loadFailed_ = false;
  int generation_ = 0;  // grows at each rebind; an update stops when a callback changed it
  float speed_ = 1.0f;
  mutable std::vector<ParameterValue> values_;
  mutable std::vector<LayerRuntime> layers_;
  Vector3 deltaPosition_{0.0f};
  Vector3 velocity_{0.0f};
  std::array<IKGoalState, 4> ik_{};
  LookAtState lookAt_;
  std::optional<Match> match_;
  AvatarTarget targetBone_ = AvatarTarget::Root;
  mutable std::array<Ref<Transform>, static_cast<size_t>(HumanBodyBones::LastBone)> bones_{};
  mutable std::array<bool, static_cast<size_t>(HumanBodyBones::LastBone)> boneLooked_{};
  mutable std::array<bool, static_cast<size_t>(HumanBodyBones::LastBone)> boneFound_{};
  mutable std::set<std::string> warned_;
};

}  // namespace engine
