#pragma once
// An animator controller: parameters with defaults, and layers of states with their transitions
// and animation events, read from content/animators/<Name>.json or from text.
//
// File shape:
//   {"parameters": [{"name": "Speed", "type": "Float", "defaultFloat": 0}, {"name": "Jump", "type": "Trigger"}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle", "ikPass": true,
//      "states": [{"name": "Idle", "tag": "", "length": 1, "loop": true, "speed": 1,
//                  "speedParameter": "", "clip": "Idle", "rootMotion": [0, 0, 1.5],
//                  "events": [{"time": 0.5, "function": "Step", "stringParameter": "left"}],
//                  "transitions": [{"to": "Run", "hasExitTime": false, "exitTime": 1, "duration": 0.25,
//                                   "fixedDuration": true, "offset": 0,
//                                   "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]}],
//      "anyStateTransitions": [ ...transitions... ]}]}
//
// Once loaded a controller is immutable and shared by every animator using it. Names are resolved
// to indices at load; a transition to an unknown state or on an unknown parameter is reported and
// dropped, so the runtime never meets a bad index. Events are kept sorted by time.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Value.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    static void Bind(ClassBinder<Parameter>& b);
  };

  struct Condition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    int parameterIndex = -1;  // resolved
    static void Bind(ClassBinder<Condition>& b);
  };

  struct Transition {
    std::string to;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;       // seconds, or a fraction of the source state's length
    bool fixedDuration = true;
    float offset = 0.0f;         // normalized start time in the destination
    bool canTransitionToSelf = false;  // any-state transitions only
    int target = -1;             // resolved
    static void Bind(ClassBinder<Transition>& b);
  };

  struct Event {
    float time = 0.0f;  // normalized, 0..1
    std::string function;
    std::optional<float> floatParameter;
    std::optional<int> intParameter;
    std::optional<std::string> stringParameter;
    // The argument passed to the receiver: string, else int, else float, else none.
    Value argument() const;
    static void Bind(ClassBinder<Event>& b);
  };

  struct State {
    std::string name;
    std::string tag;
    std::string clip;  // defaults to the state's name
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::string speedParameter;  // a float multiplying speed
    std::optional<Vector3> rootMotion;  // velocity in the animator's local axes, at speed 1
    std::vector<Event> events;
    std::vector<Transition> transitions;
    int speedParameterIndex = -1;  // resolved
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    std::string fullPath;
    static void Bind(ClassBinder<State>& b);
  };

  struct Layer {
    std::string name;
    float weight = 1.0f;
    std::string defaultState;  // the first state when empty
    bool ikPass = false;       // OnAnimatorIK is sent for this layer
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;
    int defaultIndex = 0;  // resolved
    static void Bind(ClassBinder<Layer>& b);
  };

  struct Definition {
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    static void Bind(ClassBinder<Definition>& b);
  };

  // From text; none (reported) when malformed or without a usable layer.
  static std::shared_ptr<const AnimatorController> FromText(std::string_view text, const std::string& name = "controller");
  // content/animators/<name>.json; none (reported) when missing or unusable.
  static std::shared_ptr<const AnimatorController> Load(const std::string& name);

  const std::string& name() const { return name_; }
  const std::vector<Parameter>& parameters() const { return def_.parameters; }
  const std::vector<Layer>& layers() const { return def_.layers; }
  int FindParameter(std::string_view name) const;
  int FindLayer(std::string_view name) const;
  // By short name or "Layer.State"; -1 when the layer has no such state.
  int FindState(int layer, std::string_view name) const;
  // By short-name or full-path hash.
  int FindStateByHash(int layer, int hash) const;

  static int StringToHash(std::string_view text);
  static void RegisterNames();

 private:
  bool Resolve();  // false when unusable; logs what it drops
  void ResolveTransitions(const Layer& layer, std::vector<Transition>& list, const std::string& where);
  std::string name_;
  Definition def_;
};

}  // namespace engine
