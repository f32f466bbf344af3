/*
 * Runs the state machine of an AnimatorController for one object: state times, blends, events,
 * root motion, target matching and IK messages, without sampling any clip pose. Play and CrossFade
 * only queue a request; RunUpdate applies the requests, advances the layers in order, moves the
 * root and then calls the scripts. Runtime values are built on first use by EnsureReady and mirror
 * the shared, read-only controller index by index. Callbacks may destroy the animator or reset it,
 * so code that has called out checks a Ref and generation_ before it touches members again.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
// Tolerance on normalized times, so sums of frame steps that land a hair short still count.
constexpr double kEps = 1e-6;

// Negative infinity marks a start time that was not given; any finite time, even a negative one,
// counts as given.
bool IsUnset(float t) { return std::isinf(t) && t < 0.0f; }

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
  }
  return "?";
}

// The integer cycles k >= 0 whose point p + k lies in the window (from, to], or [from, to] when
// inclusive; `once` limits k to 0 (a state that does not loop).
void CyclesIn(double p, double from, double to, bool inclusive, bool once, long long& kmin, long long& kmax) {
  // For p = 0.25 and the window (0.9, 2.3], kmin is floor(0.65) + 1 = 1 and kmax is floor(2.05) =
  // 2, giving the points 1.25 and 2.25. The tolerance is added at both ends of an open window, so
  // a point counted a hair early is not counted again in the next one.
  kmin = inclusive ? static_cast<long long>(std::ceil(from - kEps - p))
                   : static_cast<long long>(std::floor(from + kEps - p)) + 1;
  kmax = static_cast<long long>(std::floor(to + kEps - p));
  // Cycles before the start are dropped. An empty result shows as kmax < kmin.
  kmin = std::max(kmin, 0LL);
  if (once) kmax = std::min(kmax, 0LL);
}

const std::vector<AnimatorController::Parameter>& NoParameters() {
  // Static, because parameters() returns a reference that must outlive the call.
  static const std::vector<AnimatorController::Parameter> none;
  return none;
}
}  // namespace

void Animator::Bind(ClassBinder<Animator>& b) {
  b.Field("controller", &Animator::controllerName_, {.names = ContentName::AnimatorController})
      .Field("applyRootMotion", &Animator::applyRootMotion_)
      .Field("updateMode", &Animator::updateMode_, FieldOptions{EnumAs::Name})
      .Field("keepAnimatorStateOnDisable", &Animator::keepStateOnDisable_)
      .Field("bones", &Animator::boneMap_)
      .Method("Play", &Animator::PlayState)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("Rebind", &Animator::Rebind);
}

// ---- lifecycle and controller

void Animator::EngineEnabled() {
  Engine::Current().System<AnimationSystem>().Add(this);
}

void Animator::EngineDisabled() {
  // Neither the engine nor the system is taken for granted, as this can run while they are being
  // torn down.
  if (Engine* e = Engine::TryCurrent())
    if (auto* sys = e->FindSystem<AnimationSystem>()) sys->Remove(this);
  match_.reset();
  // The old values and layers stay in place until EnsureReady calls ResetRuntime, so an update
  // that is under way can still finish with them.
  if (!keepStateOnDisable_) ready_ = false;  // defaults again on the next use
}

void Animator::OnFieldsLoaded() {
  // The loaded fields may name another controller, so the cached one and any earlier failure are
  // dropped; the new one is fetched on first use.
  controller_.reset();
  ready_ = false;
  loadFailed_ = false;
}

void Animator::SetController(const std::string& name) {
  controllerName_ = name;
  controller_.reset();
  ready_ = false;
  loadFailed_ = false;
  // Tells an update in progress that its view of the layers is out of date, so it stops after the
  // current callback.
  ++generation_;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controllerName_ = controller ? controller->name() : std::string();
  controller_ = std::move(controller);
  ready_ = false;
  // A null controller counts as a failed load, which keeps EnsureReady from looking one up.
  loadFailed_ = !controller_;
  ++generation_;
}

const AnimatorController* Animator::controller() const {
  EnsureReady();
  return controller_.get();
}

// Gatekeeper for everything that reads values_ or layers_: it fetches the controller by name if
// necessary and builds the runtime state once. False means that there is no usable controller, and
// callers then fall back to a default or a report.
bool Animator::EnsureReady() const {
  if (ready_) return true;
  // loadFailed_ stops a lookup on each call; a new controller, reloaded fields or Rebind clear it.
  if (!controller_ && !controllerName_.empty() && !loadFailed_) {
    controller_ = Engine::Current().System<AnimationSystem>().Controller(controllerName_);
    loadFailed_ = !controller_;
  }
  if (!controller_) return false;
  // Lazy set-up from const queries; an Animator is never a const object.
  const_cast<Animator*>(this)->ResetRuntime();
  ready_ = true;
  return true;
}

void Animator::ResetRuntime() {
  // Must run with a controller set. Raising the generation makes an update that is still on the
  // stack give up its references into layers_.
  ++generation_;
  values_.clear();
  // values_ keeps the order of the controller's parameters and layers_ that of its layers, because
  // the same index is used for both sides everywhere else.
  for (const auto& p : controller_->parameters()) {
    ParameterValue v;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    v.b = p.defaultBool;
    values_.push_back(v);
  }
  // Requests still waiting in the old layers are discarded with them.
  layers_.clear();
  for (const auto& l : controller_->layers()) {
    LayerRuntime r;
    r.current = l.defaultIndex;
    r.weight = l.weight;
    layers_.push_back(r);
  }
  deltaPosition_ = Vector3(0.0f);
  velocity_ = Vector3(0.0f);
  ik_ = {};
  lookAt_ = {};
  match_.reset();
  bones_ = {};
  boneLooked_ = {};
  boneFound_ = {};
}

void Animator::Rebind() {
  bones_ = {};
  boneLooked_ = {};
  boneFound_ = {};
  // With no controller at hand the earlier failure is forgotten and set-up is tried again;
  // otherwise the same controller is kept and its runtime state returns to the defaults.
  if (!controller_) {
    loadFailed_ = false;
    ready_ = false;
    EnsureReady();
    return;
  }
  ResetRuntime();
  ready_ = true;
}

// ---- parameters

std::string Animator::Who() const { return gameObject() ? gameObject()->name() : std::string("?"); }

void Animator::ReportOnce(const std::string& text, bool error) const {
  // The text itself is the key, so a script asking for the same unknown parameter each frame logs
  // once per animator, while another name is still reported.
  if (!warned_.insert(text).second) return;
  if (error) Log::Error(text);
  else Log::Warning(text);
}

const std::vector<AnimatorController::Parameter>& Animator::parameters() const {
  return EnsureReady() ? controller_->parameters() : NoParameters();
}

// Returns an index that fits both the controller's parameters and values_, or -1 if there is no
// controller, no such name or the wrong type.
int Animator::ParameterIndex(const std::string& name, AnimatorParameterType type, bool warn) const {
  if (!EnsureReady()) {
    if (warn) ReportOnce("Animator '" + Who() + "' has no controller");
    return -1;
  }
  int i = controller_->FindParameter(name);
  if (i < 0) {
    if (warn) ReportOnce("Animator '" + Who() + "': parameter '" + name + "' does not exist");
    return -1;
  }
  AnimatorParameterType actual = controller_->parameters()[static_cast<size_t>(i)].type;
  bool boolLike = (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) &&
                  (actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger);
  // The one mismatch allowed is a Bool access to a Trigger: SetBool and GetBool work on a trigger,
  // but SetTrigger on a plain Bool is refused.
  if (actual != type && !(boolLike && type == AnimatorParameterType::Bool)) {
    if (warn)
      ReportOnce("Animator '" + Who() + "': parameter '" + name + "' is a " + TypeName(actual) + ", not a " +
                 TypeName(type));
    return -1;
  }
  return i;
}

void Animator::SetFloat(const std::string& name, float value) {
  int i = ParameterIndex(name, AnimatorParameterType::Float, true);
  if (i < 0) return;
  values_[static_cast<size_t>(i)].f = value;
  // A direct set ends any damping, so a later damped call starts from rest.
  values_[static_cast<size_t>(i)].dampVelocity = 0.0f;
}

void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
  int i = ParameterIndex(name, AnimatorParameterType::Float, true);
  if (i < 0) return;
  ParameterValue& v = values_[static_cast<size_t>(i)];
  // Without a positive damp time there is nothing to smooth, and the value is set at once.
  if (dampTime <= 0.0f) {
    v.f = value;
    v.dampVelocity = 0.0f;
    return;
  }
  // dampVelocity carries the speed from one call to the next; the smoothing depends on being
  // called repeatedly with the time passed since the last call.
  v.f = Mathf::SmoothDamp(v.f, value, v.dampVelocity, dampTime, Mathf::Infinity, deltaTime);
}

void Animator::SetInteger(const std::string& name, int value) {
  int i = ParameterIndex(name, AnimatorParameterType::Int, true);
  if (i >= 0) values_[static_cast<size_t>(i)].i = value;
}

void Animator::SetBool(const std::string& name, bool value) {
  int i = ParameterIndex(name, AnimatorParameterType::Bool, true);
  if (i >= 0) values_[static_cast<size_t>(i)].b = value;
}

void Animator::SetTrigger(const std::string& name) {
  int i = ParameterIndex(name, AnimatorParameterType::Trigger, true);
  // Stays set until a transition that has it as a condition is taken or ResetTrigger clears it, so
  // it can wait over many frames.
  if (i >= 0) values_[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
  int i = ParameterIndex(name, AnimatorParameterType::Trigger, true);
  if (i >= 0) values_[static_cast<size_t>(i)].b = false;
}

float Animator::GetFloat(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Float, true);
  return i < 0 ? 0.0f : values_[static_cast<size_t>(i)].f;
}

int Animator::GetInteger(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Int, true);
  return i < 0 ? 0 : values_[static_cast<size_t>(i)].i;
}

bool Animator::GetBool(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Bool, true);
  return i >= 0 && values_[static_cast<size_t>(i)].b;
}

bool Animator::HasParameter(const std::string& name) const {
  return EnsureReady() && controller_->FindParameter(name) >= 0;
}

bool Animator::HasParameter(const std::string& name, AnimatorParameterType type) const {
  if (!EnsureReady()) return false;
  int i = controller_->FindParameter(name);
  // The type must match exactly here, without the Bool and Trigger leniency of ParameterIndex, and
  // nothing is logged.
  return i >= 0 && controller_->parameters()[static_cast<size_t>(i)].type == type;
}

// ---- state requests and queries

bool Animator::ValidLayer(int layer) const {
  // Also performs the lazy set-up, so a true result means that layers_ and the controller's layers
  // can be indexed.
  return EnsureReady() && layer >= 0 && layer < static_cast<int>(layers_.size());
}

// The pointer leads into the shared controller and holds only as long as that controller is kept.
const AnimatorController::State* Animator::StateAt(int layer, int state) const {
  if (!ValidLayer(layer)) return nullptr;
  const auto& states = controller_->layers()[static_cast<size_t>(layer)].states;
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  return &states[static_cast<size_t>(state)];
}

// Any negative layer means a search from layer 0 upwards, where the first layer with the state
// wins. On failure both the result and stateIndex are -1 and the reason is logged once.
int Animator::ResolveLayerForState(const std::string& state, int layer, int& stateIndex) const {
  stateIndex = -1;
  if (!EnsureReady()) {
    ReportOnce("Animator '" + Who() + "' has no controller");
    return -1;
  }
  if (layer >= 0 && !ValidLayer(layer)) {
    ReportOnce("Animator '" + Who() + "': layer " + std::to_string(layer) + " does not exist");
    return -1;
  }
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
  for (int l = first; l <= last; ++l)
    if ((stateIndex = controller_->FindState(l, state)) >= 0) return l;
  ReportOnce("Animator '" + Who() + "': state '" + state + "' could not be found");
  return -1;
}

// A layer has one slot, so the last request before an update replaces earlier ones. Until that
// update runs, GetCurrentState still reports the old state.
void Animator::Queue(int layer, Request r) { layers_[static_cast<size_t>(layer)].request = r; }

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  int s;
  int l = ResolveLayerForState(state, layer, s);
  if (l >= 0) Queue(l, Request{Request::Kind::Play, s, false, normalizedTime, 0.0f, false});
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!EnsureReady()) {
    ReportOnce("Animator '" + Who() + "' has no controller");
    return;
  }
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
  // The second bound covers a layer past the end: the loop then does nothing and the call ends in
  // the report below.
  for (int l = first; l <= last && l < static_cast<int>(layers_.size()); ++l) {
    int s = controller_->FindStateByHash(l, stateHash);
    if (s >= 0) {
      Queue(l, Request{Request::Kind::Play, s, false, normalizedTime, 0.0f, false});
      return;
    }
  }
  ReportOnce("Animator '" + Who() + "': no state has hash " + std::to_string(stateHash));
}

void Animator::PlayInFixedTime(const std::string& state, int layer, float fixedTime) {
  int s;
  int l = ResolveLayerForState(state, layer, s);
  if (l >= 0) Queue(l, Request{Request::Kind::Play, s, true, fixedTime, 0.0f, false});
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer, float normalizedTimeOffset) {
  int s;
  int l = ResolveLayerForState(state, layer, s);
  // The duration is a fraction of the source state's length: 0.25 from a 2 s state blends for 0.5
  // s. CrossFadeInFixedTime gives both duration and offset in seconds instead.
  if (l >= 0) Queue(l, Request{Request::Kind::CrossFade, s, false, normalizedTimeOffset, normalizedDuration, false});
}

void Animator::CrossFadeInFixedTime(const std::string& state, float durationSeconds, int layer, float fixedTimeOffset) {
  int s;
  int l = ResolveLayerForState(state, layer, s);
  if (l >= 0) Queue(l, Request{Request::Kind::CrossFade, s, true, fixedTimeOffset, durationSeconds, true});
}

AnimatorStateSnapshot Animator::InfoOf(int layer, int state, double time) const {
  AnimatorStateSnapshot info;
  const AnimatorController::State* s = StateAt(layer, state);
  if (!s) return info;
  info.name = s->name;
  info.fullPath = s->fullPath;
  info.tag = s->tag;
  info.shortNameHash = s->shortNameHash;
  info.fullPathHash = s->fullPathHash;
  info.tagHash = s->tagHash;
  // Whole numbers count the cycles played and the fraction is the place in the current one: 2.25
  // is a quarter into the third cycle.
  info.normalizedTime = static_cast<float>(time);
  info.length = s->length;
  info.speed = s->speed;
  info.speedMultiplier = s->speedParameterIndex >= 0 ? values_[static_cast<size_t>(s->speedParameterIndex)].f : 1.0f;
  info.loop = s->loop;
  return info;
}

AnimatorStateSnapshot Animator::GetCurrentState(int layer) const {
  if (!ValidLayer(layer)) return {};
  const LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  return InfoOf(layer, L.current, L.time);
}

AnimatorStateSnapshot Animator::GetNextState(int layer) const {
  if (!ValidLayer(layer)) return {};
  const LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  return L.next < 0 ? AnimatorStateSnapshot{} : InfoOf(layer, L.next, L.nextTime);
}

std::vector<AnimatorClipSnapshot> Animator::GetCurrentClips(int layer) const {
  if (!ValidLayer(layer)) return {};
  const LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  const AnimatorController::State* s = StateAt(layer, L.current);
  // The duration is above zero whenever next is set, since blends without length switch at once
  // instead. After 0.1 s of a 0.4 s blend the current clip weighs 0.75 and the next 0.25.
  double w = L.next < 0 ? 0.0 : std::clamp(L.elapsed / L.duration, 0.0, 1.0);
  return {AnimatorClipSnapshot{s->clip, s->length, static_cast<float>(1.0 - w)}};
}

std::vector<AnimatorClipSnapshot> Animator::GetNextClips(int layer) const {
  if (!ValidLayer(layer)) return {};
  const LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  if (L.next < 0) return {};
  const AnimatorController::State* s = StateAt(layer, L.next);
  double w = std::clamp(L.elapsed / L.duration, 0.0, 1.0);
  return {AnimatorClipSnapshot{s->clip, s->length, static_cast<float>(w)}};
}

bool Animator::IsInTransition(int layer) const {
  return ValidLayer(layer) && layers_[static_cast<size_t>(layer)].next >= 0;
}

int Animator::layerCount() const { return EnsureReady() ? static_cast<int>(layers_.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
  return ValidLayer(layer) ? controller_->layers()[static_cast<size_t>(layer)].name : std::string();
}

int Animator::GetLayerIndex(const std::string& name) const {
  return EnsureReady() ? controller_->FindLayer(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
  return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (ValidLayer(layer)) layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

// ---- the update

void Animator::Update(float deltaTime) { RunUpdate(deltaTime); }

// False means that a callback destroyed or reset this animator and the rest of the update was
// dropped; after that a caller must not assume that the object still exists.
bool Animator::RunUpdate(double dt) {
  if (!EnsureReady()) return true;
  Ref<Animator> self(this);
  const int gen = generation_;
  // The Ref is tested first, because generation_ cannot be read from a destroyed object.
  auto intact = [&] { return self && generation_ == gen; };

  // Requests made before this update; ones made by this update's callbacks wait for the next.
  std::vector<std::optional<Request>> requests;
  for (auto& L : layers_) requests.push_back(std::exchange(L.request, std::nullopt));
  for (size_t l = 0; l < requests.size(); ++l)
    if (requests[l]) ApplyRequest(static_cast<int>(l), *requests[l]);

  const double scaled = dt * speed_;
  Vector3 root(0.0f);
  // Only layer 0 supplies root motion; the other layers get a null pointer and just advance.
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
    if (!AdvanceLayer(l, scaled, l == 0 ? &root : nullptr) || !intact()) return false;

  deltaPosition_ = root;
  // Divided by the unscaled step, so the animator's speed shows in the velocity: 0.1 units in 0.02
  // s is 5 per second. A step of zero gives zero instead of a division by zero.
  velocity_ = dt > 0.0 ? root / static_cast<float>(dt) : Vector3(0.0f);
  // deltaPosition_ is filled in even when root motion is not applied, so it is ready before
  // OnAnimatorMove is sent.
  if (applyRootMotion_ && (root.x != 0.0f || root.y != 0.0f || root.z != 0.0f))
    transform()->SetPosition(transform()->position() + root);
  // Comes after root motion, so the match corrects from where the root now stands.
  ApplyMatch();
  SendAnimatorMove();
  if (!intact()) return false;
  return RunIKPasses();
}

void Animator::ApplyRequest(int layer, const Request& r) {
  LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  const AnimatorController::State* dst = StateAt(layer, r.state);
  if (!dst) return;
  // Converts the start to normalized time: 1.5 s into a 2 s state is 0.75, and an unset time means
  // the beginning.
  double start = IsUnset(r.time) ? 0.0 : (r.fixedTime ? r.time / dst->length : r.time);
  if (r.kind == Request::Kind::Play) {
    if (IsUnset(r.time) && L.current == r.state && L.next < 0) return;  // already playing: keep its time
    L.current = r.state;
    L.time = start;
    // Makes the first window closed at its start, so an event exactly at the start time fires too.
    L.entering = true;
    L.next = -1;
    return;
  }
  // Repeating the call each frame must not restart the blend, so its progress is kept.
  if (L.next == r.state) return;  // already heading there
  if (L.next >= 0) {              // the state being blended in becomes the source
    L.current = L.next;
    L.time = L.nextTime;
    L.entering = L.nextEntering;
    L.next = -1;
  }
  const AnimatorController::State* src = StateAt(layer, L.current);
  // Measured after the step above, so a relative duration uses the length of the state that is now
  // the source.
  double duration = r.fixedDuration ? r.duration : r.duration * src->length;
  // A switch without a blend leaves next unset, which keeps the rule that an active blend has a
  // positive duration to divide by.
  if (duration <= 0.0) {
    L.current = r.state;
    L.time = start;
    L.entering = true;
    return;
  }
  L.next = r.state;
  L.nextTime = start;
  L.nextEntering = true;
  L.elapsed = 0.0;
  L.duration = duration;
}

// May be zero or negative through the speed or its parameter; time then stands still or runs
// backwards, and FireEvents fires nothing for a backward step.
double Animator::StateRate(const AnimatorController::State& s) const {
  double rate = s.speed;
  if (s.speedParameterIndex >= 0) rate *= values_[static_cast<size_t>(s.speedParameterIndex)].f;
  return rate;
}

Vector3 Animator::RootMotionOf(int state, double from, double to) const {
  const AnimatorController::State* s = StateAt(0, state);
  if (!s || !s->rootMotion) return Vector3(0.0f);
  if (!s->loop) {  // a finished clip holds its last pose and stops moving
    // Going from 0.9 to 1.2 in a 2 s clip counts only up to 1.0, which is 0.2 s of movement.
    from = std::min(from, 1.0);
    to = std::min(to, 1.0);
  }
  float seconds = static_cast<float>((to - from) * s->length);
  // rootMotion is a velocity in the object's own space, so it is scaled by the seconds played and
  // turned by the current rotation.
  return Quat::Rotate(transform()->rotation(), *s->rootMotion * seconds);
}

bool Animator::AdvanceLayer(int layer, double dt, Vector3* rootMotion) {
  Ref<Animator> self(this);
  const int gen = generation_;
  auto intact = [&] { return self && generation_ == gen; };

  LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  const int cur = L.current;
  const AnimatorController::State& cs = *StateAt(layer, cur);
  const double from = L.time;
  // Seconds become normalized time here: 0.5 s at rate 2 in a 4 s state adds 0.25.
  const double to = from + dt * StateRate(cs) / cs.length;
  const bool entering = L.entering;
  // Times are stored before any event fires, so callbacks that query the state see the new time.
  L.time = to;
  L.entering = false;

  const int nxt = L.next;
  double nFrom = 0.0, nTo = 0.0;
  bool nEntering = false;
  if (nxt >= 0) {
    const AnimatorController::State& ns = *StateAt(layer, nxt);
    nFrom = L.nextTime;
    nTo = nFrom + dt * StateRate(ns) / ns.length;
    nEntering = L.nextEntering;
    L.nextTime = nTo;
    L.nextEntering = false;
    // The absolute value lets a blend finish even when the animator plays backwards.
    L.elapsed += std::abs(dt);
  }

  if (rootMotion) {
    double w = nxt >= 0 ? std::clamp(L.elapsed / L.duration, 0.0, 1.0) : 0.0;
    // The two states' movements are mixed by the blend weight, so the root's speed passes
    // gradually from one to the other.
    Vector3 a = RootMotionOf(cur, from, to);
    Vector3 b = nxt >= 0 ? RootMotionOf(nxt, nFrom, nTo) : Vector3(0.0f);
    *rootMotion = a * static_cast<float>(1.0 - w) + b * static_cast<float>(w);
  }

  // The source state's events fire before those of the state being blended in, and either may end
  // the update.
  if (!FireEvents(layer, cur, from, to, entering) || !intact()) return false;
  if (nxt >= 0 && (!FireEvents(layer, nxt, nFrom, nTo, nEntering) || !intact())) return false;

  LayerRuntime& after = layers_[static_cast<size_t>(layer)];
  if (nxt >= 0) {
    // The state blended in goes on from its own time instead of starting over. The small tolerance
    // absorbs rounding in the summed steps.
    if (after.next == nxt && after.elapsed + 1e-9 >= after.duration) {
      after.current = after.next;
      after.time = after.nextTime;
      after.entering = after.nextEntering;
      after.next = -1;
    }
    // No transition is looked for during a blend, nor in the update that finishes it; only a
    // queued request can break in.
    return true;
  }
  if (after.current == cur && after.next < 0) TakeTransitions(layer, from, to, entering);
  return true;
}

bool Animator::FireEvents(int layer, int state, double from, double to, bool inclusive) {
  const AnimatorController::State* s = StateAt(layer, state);
  // A step of zero fires nothing unless the state was just entered, when an event at its start
  // time is still due.
  if (!s || s->events.empty() || to < from || (to == from && !inclusive)) return true;
  struct Hit {
    double at;
    long long cycle;
    size_t index;
  };
  std::vector<Hit> hits;
  for (size_t i = 0; i < s->events.size(); ++i) {
    long long kmin, kmax;
    CyclesIn(s->events[i].time, from, to, inclusive, !s->loop, kmin, kmax);
    // A long step repeats an event per cycle: in a looping state an event at 0.5 fires three times
    // between 0.2 and 2.6.
    for (long long k = kmin; k <= kmax; ++k) hits.push_back({s->events[i].time + static_cast<double>(k), k, i});
  }
  // Time order; at a cycle boundary the event ending a cycle comes before the one starting the next.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (std::abs(a.at - b.at) > kEps) return a.at < b.at;
    return a.cycle < b.cycle;
  });
  Ref<Animator> self(this);
  const int gen = generation_;
  // The state record lives in the shared controller, which a rebind from a callback may release.
  std::shared_ptr<const AnimatorController> keep = controller_;
  for (const Hit& h : hits) {
    Dispatch(s->events[h.index], *s);
    // The remaining hits belong to a state that no longer counts, so they are dropped.
    if (!self || generation_ != gen) return false;
  }
  return true;
}

void Animator::Dispatch(const AnimatorController::Event& e, const AnimatorController::State& s) {
  std::vector<Ref<Component>> receivers;
  // Receivers are collected first, since a call may add, remove or destroy components. Being alive
  // and having the method is enough, so disabled components receive events as well.
  for (const auto& c : gameObject()->components())
    if (c->IsAlive() && TypeRegistry::FindMethod(c.get(), e.function)) receivers.emplace_back(c.get());
  if (receivers.empty()) {
    ReportOnce("Animator '" + Who() + "': animation event '" + e.function + "' of state '" + s.name +
                   "' has no receiver",
               true);
    return;
  }
  Value arg = e.argument();
  for (auto& r : receivers)
    if (Component* c = r.Get()) TypeRegistry::Call(c, e.function, arg);
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
  const auto& params = controller_->parameters();
  // All conditions have to hold, and an empty list holds at once.
  for (const auto& c : t.conditions) {
    const ParameterValue& v = values_[static_cast<size_t>(c.parameterIndex)];
    AnimatorParameterType type = params[static_cast<size_t>(c.parameterIndex)].type;
    bool isBool = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    double value = type == AnimatorParameterType::Int ? v.i : v.f;
    bool ok = false;
    // A mode that does not suit the parameter's type fails: If and IfNot need a Bool or Trigger,
    // the comparisons a Float or Int. Equality is exact, with no tolerance for floats.
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = isBool && v.b; break;
      case AnimatorConditionMode::IfNot: ok = isBool && !v.b; break;
      case AnimatorConditionMode::Greater: ok = !isBool && value > c.threshold; break;
      case AnimatorConditionMode::Less: ok = !isBool && value < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = !isBool && value == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = !isBool && value != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const AnimatorController::State& s, const AnimatorController::Transition& t,
                               double from, double to, bool inclusive) const {
  // Here the exit time is a threshold that stays reached: with 1.5, the transition remains open
  // from one and a half cycles onwards.
  if (!s.loop || t.exitTime >= 1.0f) return to + kEps >= t.exitTime;
  // A looping state leaves at the exit point of a cycle, not anywhere after it.
  long long kmin, kmax;
  // With 0.75, the window (1.6, 1.8] holds 1.75 and lets the transition go. In (1.8, 1.9] it fails
  // even if the conditions now hold, and the next chance is 2.75.
  CyclesIn(t.exitTime, from, to, inclusive, false, kmin, kmax);
  return kmax >= kmin;
}

void Animator::TakeTransitions(int layer, double from, double to, bool inclusive) {
  const auto& lay = controller_->layers()[static_cast<size_t>(layer)];
  const int cur = layers_[static_cast<size_t>(layer)].current;
  const AnimatorController::State& cs = lay.states[static_cast<size_t>(cur)];
  auto tryList = [&](const std::vector<AnimatorController::Transition>& list, bool fromAny) {
    for (const auto& t : list) {
      // Without this, an any-state transition whose conditions stay true would restart its own
      // target in each update.
      if (fromAny && t.target == cur && !t.canTransitionToSelf) continue;
      if (t.hasExitTime && !ExitTimeReached(cs, t, from, to, inclusive)) continue;
      if (!ConditionsHold(t)) continue;
      // Triggers are used up only once the transition is certain, so a failed attempt leaves them
      // set. Layers share the values, so a later layer in the same update no longer sees the
      // trigger.
      for (const auto& c : t.conditions)
        if (controller_->parameters()[static_cast<size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger)
          values_[static_cast<size_t>(c.parameterIndex)].b = false;
      BeginTransition(layer, t);
      return true;
    }
    return false;
  };
  // Any-state transitions go first, then the state's own; within a list the first that qualifies
  // wins, so the order in the controller is the priority.
  if (!tryList(lay.anyStateTransitions, true)) tryList(cs.transitions, false);
}

void Animator::BeginTransition(int layer, const AnimatorController::Transition& t) {
  LayerRuntime& L = layers_[static_cast<size_t>(layer)];
  const AnimatorController::State* src = StateAt(layer, L.current);
  double duration = t.fixedDuration ? t.duration : t.duration * src->length;
  // Follows the same rule as ApplyRequest: without a positive duration the target becomes current
  // at once, beginning at the transition's offset.
  if (duration <= 0.0) {
    L.current = t.target;
    L.time = t.offset;
    L.entering = true;
    return;
  }
  L.next = t.target;
  L.nextTime = t.offset;
  L.nextEntering = true;
  L.elapsed = 0.0;
  L.duration = duration;
}

// ---- target matching

Transform* Animator::TargetBone(AvatarTarget target) const {
  // Falls back to the animator's own transform when the target has no bone or the bone is not
  // found, so callers need no null check.
  if (auto bone = BoneOfTarget(target))
    if (Transform* t = GetBoneTransform(*bone)) return t;
  return transform();
}

void Animator::MatchTarget(const Vector3& position, const Quaternion& rotation, AvatarTarget target,
                           const TargetMatchMask& mask, float startNormalizedTime, float targetNormalizedTime,
                           bool completeMatch) {
  (void)completeMatch;  // a match that runs to its end always completes
  // A running match is not replaced; it has to end or be interrupted first.
  if (!EnsureReady() || match_) return;
  const LayerRuntime& L = layers_[0];
  const AnimatorController::State* s = StateAt(0, L.current);
  double base = 0.0;
  if (s->loop) {  // the window of the cycle now playing, or of the next one once this one is past it
    // With time 3.7 and a window of 0.2 to 0.5, the base is 3, but 0.7 is past the end, so the
    // match is set for 4.2 to 4.5.
    base = std::floor(L.time);
    if (L.time - base > targetNormalizedTime + kEps) base += 1.0;
  } else if (L.time > targetNormalizedTime + kEps) {
    return;  // too late for this state
  }
  Match m;
  m.state = L.current;
  m.position = position;
  m.rotation = rotation;
  m.target = target;
  m.mask = mask;
  m.start = base + startNormalizedTime;
  m.end = base + targetNormalizedTime;
  m.last = L.time;
  match_ = m;
}

void Animator::InterruptMatchTarget(bool completeMatch) {
  if (!match_) return;
  if (completeMatch) {
    match_->last = match_->end;
    Transform* root = transform();
    // Rotation comes before position, because turning the root moves the bone whose distance to
    // the target is measured next.
    if (match_->mask.rotationWeight > 0.0f)
      root->SetRotation(Quat::Slerp(root->rotation(), match_->rotation, match_->mask.rotationWeight));
    Vector3 d = (match_->position - TargetBone(match_->target)->position()) * match_->mask.positionXYZWeight;
    root->SetPosition(root->position() + d);
  }
  match_.reset();
}

void Animator::ApplyMatch() {
  if (!match_) return;
  const LayerRuntime& L = layers_[0];
  if (L.current != match_->state) {  // the state was left before the window closed
    match_.reset();
    return;
  }
  const double t = L.time;
  // Before the window opens only the time is noted, so the first share is measured from the right
  // place.
  if (t + kEps < match_->start) {
    match_->last = t;
    return;
  }
  const double from = std::max(match_->last, match_->start);
  double f = 1.0;
  // The share is of what is left: in a window from 0.2 to 0.6, reaching 0.3 moves a quarter of the
  // way, and reaching 0.4 then moves a third of the rest, half in all. At or past the end it stays
  // 1 and closes the gap.
  if (t + kEps < match_->end && match_->end - from > kEps) f = std::clamp((t - from) / (match_->end - from), 0.0, 1.0);
  Transform* root = transform();
  if (match_->mask.rotationWeight > 0.0f)
    root->SetRotation(
        Quat::Slerp(root->rotation(), match_->rotation, static_cast<float>(f) * match_->mask.rotationWeight));
  // Move the remaining way in proportion to the window left, so the target lands at the end time.
  Vector3 d = (match_->position - TargetBone(match_->target)->position()) * match_->mask.positionXYZWeight;
  root->SetPosition(root->position() + d * static_cast<float>(f));
  match_->last = t;
  if (f >= 1.0) match_.reset();
}

void Animator::SetTarget(AvatarTarget target, float targetNormalizedTime) {
  (void)targetNormalizedTime;  // no clip data to look ahead in: the bone's current pose is reported
  targetBone_ = target;
}

Vector3 Animator::targetPosition() const { return TargetBone(targetBone_)->position(); }

Quaternion Animator::targetRotation() const { return TargetBone(targetBone_)->rotation(); }

// ---- messages and IK

void Animator::SendAnimatorMove() {
  Ref<Animator> self(this);
  // The listeners are copied as Refs because a handler may change the component list. A reset by a
  // handler does not stop the round; RunUpdate checks for that afterwards.
  std::vector<Ref<Script>> listeners;
  for (const auto& c : gameObject()->components())
    if (auto* mb = dynamic_cast<Script*>(c.get())) listeners.emplace_back(mb);
  for (auto& r : listeners) {
    if (!self) return;
    Script* mb = r.Get();
    if (mb && mb->isActiveAndEnabled()) Guarded("OnAnimatorMove", [&] { mb->OnAnimatorMove(); });
  }
}

void Animator::ResetIKGoals() {
  for (int g = 0; g < 4; ++g) {
    Transform* bone = GetBoneTransform(BoneOfGoal(static_cast<AvatarIKGoal>(g)));
    if (!bone) bone = transform();
    // Each goal starts at the bone's present pose with zero weight, so a handler has to set its
    // weights anew in each pass.
    ik_[static_cast<size_t>(g)] = IKGoalState{bone->position(), bone->rotation(), 0.0f, 0.0f};
  }
  Transform* head = GetBoneTransform(HumanBodyBones::Head);
  lookAt_ = LookAtState{};
  lookAt_.position = (head ? head : transform())->position();
}

bool Animator::RunIKPasses() {
  Ref<Animator> self(this);
  const int gen = generation_;
  const auto& lays = controller_->layers();
  for (size_t l = 0; l < lays.size(); ++l) {
    if (!lays[l].ikPass) continue;
    // Runs before each layer's pass, so the goals left after the update are those of the last
    // layer with an IK pass.
    ResetIKGoals();
    std::vector<Ref<Script>> listeners;
    for (const auto& c : gameObject()->components())
      if (auto* mb = dynamic_cast<Script*>(c.get())) listeners.emplace_back(mb);
    for (auto& r : listeners) {
      Script* mb = r.Get();
      if (mb && mb->isActiveAndEnabled()) Guarded("OnAnimatorIK", [&] { mb->OnAnimatorIK(static_cast<int>(l)); });
      // Checked after each handler, before the loops touch the controller's layers again, since a
      // handler may have replaced that controller.
      if (!self || generation_ != gen) return false;
    }
  }
  return true;
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
  ik_[static_cast<size_t>(goal)].position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
  ik_[static_cast<size_t>(goal)].rotation = rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  ik_[static_cast<size_t>(goal)].positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  ik_[static_cast<size_t>(goal)].rotationWeight = Mathf::Clamp01(weight);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return ik_[static_cast<size_t>(goal)].position; }
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return ik_[static_cast<size_t>(goal)].rotation; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[static_cast<size_t>(goal)].positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return ik_[static_cast<size_t>(goal)].rotationWeight; }

void Animator::SetLookAtPosition(const Vector3& position) { lookAt_.position = position; }

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
  lookAt_.weight = Mathf::Clamp01(weight);
  lookAt_.bodyWeight = Mathf::Clamp01(bodyWeight);
  lookAt_.headWeight = Mathf::Clamp01(headWeight);
  lookAt_.eyesWeight = Mathf::Clamp01(eyesWeight);
  lookAt_.clampWeight = Mathf::Clamp01(clampWeight);
}

// ---- bones

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  auto i = static_cast<size_t>(bone);
  if (i >= bones_.size() || !gameObject()) return nullptr;
  if (Transform* t = bones_[i].Get()) return t;
  // A failed search is remembered and not repeated until the runtime state is reset. A bone that
  // was found but has since been destroyed is searched for again.
  if (boneLooked_[i] && !boneFound_[i]) return nullptr;
  boneLooked_[i] = true;
  std::string name(HumanBoneName(bone));
  // An entry in the bones field replaces the standard name, and may be a path.
  if (auto it = boneMap_.find(name); it != boneMap_.end()) name = it->second;
  Transform* found = nullptr;
  if (name.find('/') != std::string::npos) {
    found = transform()->Find(name);
  } else {
    // Visits the descendants depth first. Children are pushed in reverse, so the first child is
    // taken first and, among equal names, the earliest in hierarchy order wins. The animator's own
    // object is not a candidate.
    std::vector<Transform*> stack(transform()->children().rbegin(), transform()->children().rend());
    while (!stack.empty() && !found) {
      Transform* t = stack.back();
      stack.pop_back();
      if (t->gameObject()->name() == name) found = t;
      for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
  }
  boneFound_[i] = found != nullptr;
  bones_[i].Reset(found);
  return found;
}

}  // namespace engine
