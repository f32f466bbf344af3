/*
 * Turns controller JSON into a definition whose names are resolved to indices, then answers
 * lookups on it. Load reads the text and hands it to FromText, which registers the enum names,
 * parses into def_ and runs Resolve before giving the object out as const. Resolve fails only when
 * no layer is left; other problems are logged, then repaired or dropped. It uses the same Find
 * methods that callers use later, so its order matters: prune layers, fill in layer names, resolve
 * transitions last.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/scene/Content.h"

namespace engine {

void AnimatorController::Parameter::Bind(ClassBinder<Parameter>& b) {
  b.Field("name", &Parameter::name)
      .Field("type", &Parameter::type, FieldOptions{EnumAs::Name})
      .Field("defaultFloat", &Parameter::defaultFloat)
      .Field("defaultInt", &Parameter::defaultInt)
      .Field("defaultBool", &Parameter::defaultBool);
}

void AnimatorController::Condition::Bind(ClassBinder<Condition>& b) {
  b.Field("parameter", &Condition::parameter)
      .Field("mode", &Condition::mode, FieldOptions{EnumAs::Name})
      .Field("threshold", &Condition::threshold);
}

// target is not bound: it is an index into the layer's states, worked out by ResolveTransitions.
void AnimatorController::Transition::Bind(ClassBinder<Transition>& b) {
  b.Field("to", &Transition::to)
      .Field("conditions", &Transition::conditions)
      .Field("hasExitTime", &Transition::hasExitTime)
      .Field("exitTime", &Transition::exitTime)
      .Field("duration", &Transition::duration)
      .Field("fixedDuration", &Transition::fixedDuration)
      .Field("offset", &Transition::offset)
      .Field("canTransitionToSelf", &Transition::canTransitionToSelf);
}

void AnimatorController::Event::Bind(ClassBinder<Event>& b) {
  b.Field("time", &Event::time)
      .Field("function", &Event::function)
      .Field("floatParameter", &Event::floatParameter)
      .Field("intParameter", &Event::intParameter)
      .Field("stringParameter", &Event::stringParameter);
}

// Presence decides, not value: an event with intParameter 0 and floatParameter 2.5 yields the int
// 0, since a set optional tests true even when it holds zero.
Value AnimatorController::Event::argument() const {
  if (stringParameter) return Value(*stringParameter);
  if (intParameter) return Value(*intParameter);
  if (floatParameter) return Value(*floatParameter);
  return Value{};
}

// The hashes, fullPath and speedParameterIndex are left out because Resolve computes them from the
// fields bound here.
void AnimatorController::State::Bind(ClassBinder<State>& b) {
  b.Field("name", &State::name)
      .Field("tag", &State::tag)
      .Field("clip", &State::clip)
      .Field("length", &State::length)
      .Field("loop", &State::loop)
      .Field("speed", &State::speed)
      .Field("speedParameter", &State::speedParameter)
      .Field("rootMotion", &State::rootMotion)
      .Field("events", &State::events)
      .Field("transitions", &State::transitions);
}

void AnimatorController::Layer::Bind(ClassBinder<Layer>& b) {
  b.Field("name", &Layer::name)
      .Field("weight", &Layer::weight)
      .Field("defaultState", &Layer::defaultState)
      .Field("ikPass", &Layer::ikPass)
      .Field("states", &Layer::states)
      .Field("anyStateTransitions", &Layer::anyStateTransitions);
}

void AnimatorController::Definition::Bind(ClassBinder<Definition>& b) {
  b.Field("parameters", &Definition::parameters).Field("layers", &Definition::layers);
}

// Each number must equal the enumerator's position in the header's enum, so reordering an enum
// means changing this table too. Parsing depends on it, as type and mode are bound by name.
void AnimatorController::RegisterNames() {
  EnumNames::Register<AnimatorParameterType>({{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}});
  EnumNames::Register<AnimatorConditionMode>(
      {{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}});
}

int AnimatorController::StringToHash(std::string_view text) {
  // FNV-1a: stable across runs, so hashes may be kept in content or code.
  unsigned int h = 2166136261u;
  for (char c : text) {
    // Going through unsigned char keeps bytes above 127 from being sign-extended where char is
    // signed, which would make hashes differ between platforms.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  // The 32 bits are reread as signed, so a hash may be negative: "a" gives 3826002220, returned as
  // -468965076.
  return static_cast<int>(h);
}

std::shared_ptr<const AnimatorController> AnimatorController::FromText(std::string_view text, const std::string& name) {
  RegisterNames();
  auto c = std::make_shared<AnimatorController>();
  c->name_ = name;
  try {
    if (!FromJsonOverwrite(text, c->def_, "animators/" + name + ".json", RecordRead::Content)) {
      Log::Error("Animator controller '{}' is empty", name);
      return nullptr;
    }
  } catch (const JsonError& e) {
    Log::Error("Animator controller '{}': {}", name, e.what());
    return nullptr;
  }
  if (!c->Resolve()) return nullptr;
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
  auto text = Content::Read("animators/" + name + ".json");
  if (!text) {
    Log::Error("Animator controller '{}' not found (animators/{}.json)", name, name);
    return nullptr;
  }
  return FromText(*text, name);
}

bool AnimatorController::Resolve() {
  // A trigger starts unset, whatever default the file gives it.
  for (auto& p : def_.parameters)
    if (p.type == AnimatorParameterType::Trigger) p.defaultBool = false;
  auto& layers = def_.layers;
  // Stateless layers go before any index is taken, since erasing shifts later layers down: if
  // layer 0 is empty, layer 1 becomes 0.
  layers.erase(std::remove_if(layers.begin(), layers.end(),
                              [&](const Layer& l) {
                                if (!l.states.empty()) return false;
                                Log::Error("Animator controller '{}': layer '{}' has no states", name_, l.name);
                                return true;
                              }),
               layers.end());
  if (layers.empty()) {
    Log::Error("Animator controller '{}' has no usable layer", name_);
    return false;
  }
  for (auto& layer : layers) {
    // Must precede fullPath, which is built from the layer name: state Idle of an unnamed layer
    // becomes "Layer.Idle".
    if (layer.name.empty()) layer.name = "Layer";
    for (auto& s : layer.states) {
      if (s.clip.empty()) s.clip = s.name;
      // The negated comparison catches NaN along with zero and negatives; the state is kept, with
      // a length of 1.
      if (!(s.length > 0.0f)) {
        Log::Error("Animator controller '{}': state '{}' needs a positive length", name_, s.name);
        s.length = 1.0f;
      }
      s.fullPath = layer.name + "." + s.name;
      s.shortNameHash = StringToHash(s.name);
      s.fullPathHash = StringToHash(s.fullPath);
      s.tagHash = StringToHash(s.tag);
      s.speedParameterIndex = -1;
      if (!s.speedParameter.empty()) {
        int p = FindParameter(s.speedParameter);
        if (p >= 0 && def_.parameters[static_cast<size_t>(p)].type == AnimatorParameterType::Float)
          s.speedParameterIndex = p;
        else
          Log::Error("Animator controller '{}': state '{}' speed parameter '{}' is not a float parameter", name_,
                     s.name, s.speedParameter);
      }
      // Stable, so events that share a time keep their order from the file.
      std::stable_sort(s.events.begin(), s.events.end(),
                       [](const Event& a, const Event& b) { return a.time < b.time; });
    }
    layer.defaultIndex = 0;
    if (!layer.defaultState.empty()) {
      // The layer's index comes from its address, which works because the vector is contiguous and
      // this loop adds or removes no layers. An unknown default state leaves index 0, the first
      // state.
      int d = FindState(static_cast<int>(&layer - layers.data()), layer.defaultState);
      if (d >= 0) layer.defaultIndex = d;
      else
        Log::Error("Animator controller '{}': default state '{}' not found in layer '{}'", name_, layer.defaultState,
                   layer.name);
    }
    // States are not removed or reordered during Resolve, so the target indices stored here stay
    // valid.
    for (auto& s : layer.states) ResolveTransitions(layer, s.transitions, s.name);
    ResolveTransitions(layer, layer.anyStateTransitions, "Any State");
  }
  return true;
}

// Drops unusable transitions and fills in target and parameterIndex on those it keeps. The layer
// must be an element of def_.layers, not a copy, because its index is found by pointer
// subtraction.
void AnimatorController::ResolveTransitions(const Layer& layer, std::vector<Transition>& list, const std::string& where) {
  int layerIndex = static_cast<int>(&layer - def_.layers.data());
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](Transition& t) {
                              if (t.conditions.empty() && !t.hasExitTime) {
                                Log::Error("Animator controller '{}': transition from '{}' to '{}' has neither "
                                           "conditions nor an exit time",
                                           name_, where, t.to);
                                return true;
                              }
                              t.target = FindState(layerIndex, t.to);
                              if (t.target < 0) {
                                Log::Error("Animator controller '{}': transition from '{}' to unknown state '{}'",
                                           name_, where, t.to);
                                return true;
                              }
                              // One unknown parameter discards the whole transition; dropping just
                              // that condition would let it fire more readily than the file asks.
                              for (auto& c : t.conditions) {
                                c.parameterIndex = FindParameter(c.parameter);
                                if (c.parameterIndex < 0) {
                                  Log::Error("Animator controller '{}': transition from '{}' to '{}' uses unknown "
                                             "parameter '{}'",
                                             name_, where, t.to, c.parameter);
                                  return true;
                                }
                              }
                              return false;
                            }),
             list.end());
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < def_.parameters.size(); ++i)
    if (def_.parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// A layer left unnamed in the file is found as "Layer"; when several share a name, the first is
// returned.
int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < def_.layers.size(); ++i)
    if (def_.layers[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int>(def_.layers.size())) return -1;
  const Layer& l = def_.layers[static_cast<size_t>(layer)];
  for (size_t i = 0; i < l.states.size(); ++i) {
    const State& s = l.states[i];
    if (s.name == name) return static_cast<int>(i);
    // The length test comes first and keeps the indexing and substr calls in range. For layer
    // "Base Layer" and state "Run" the name must have 10 + 1 + 3 = 14 characters, with the dot at
    // index 10.
    if (name.size() == l.name.size() + 1 + s.name.size() && name.substr(0, l.name.size()) == l.name &&
        name[l.name.size()] == '.' && name.substr(l.name.size() + 1) == s.name)
      return static_cast<int>(i);
  }
  return -1;
}

// Accepts either hash form as StringToHash makes it. If two states share a hash, the earlier one
// is returned.
int AnimatorController::FindStateByHash(int layer, int hash) const {
  if (layer < 0 || layer >= static_cast<int>(def_.layers.size())) return -1;
  const Layer& l = def_.layers[static_cast<size_t>(layer)];
  for (size_t i = 0; i < l.states.size(); ++i)
    if (l.states[i].shortNameHash == hash || l.states[i].fullPathHash == hash) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
