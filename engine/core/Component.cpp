/*
 * Forwards a component's identity to its game object and turns a script's requests for routines
 * and delayed calls into calls on the current Engine, which keeps the schedules. Requests made by
 * method name first pass BoundName(), so an unbound name is reported and has no further effect.
 * The enabled flag lives here, but the callbacks that follow from a change are run by the Engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  // The return type is a reference, so a component without an object needs a string that outlives
  // the call.
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}
void Component::SetName(std::string n) {
  if (gameObject_) gameObject_->SetName(std::move(n));
}
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is stored first because OnEnabledChanged reads it back. Without an object or an
  // engine only the flag changes, and it is read when the component is attached.
  if (gameObject() && Engine::TryCurrent()) Engine::Current().OnEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

Script::~Script() = default;

Coroutine Script::StartCoroutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }

Coroutine Script::StartCoroutine(const std::string& methodName) { return StartCoroutine(methodName, Value{}); }

namespace {
// A name given to a call by name must be bound (as a routine, for routines); an unbound one is
// reported once per type and name.
const MethodInfo* BoundName(const Script* host, const std::string& name, const char* what, bool routine) {
  // For routines, being bound is not enough: the entry must also hold a routine function, and the
  // report tells the two failures apart.
  const MethodInfo* m = TypeRegistry::FindMethod(host, name);
  if (m && (!routine || m->routine)) return m;
  TypeRegistry::ReportUnbound(host, name, routine && m ? std::string(what) + ": not a routine" : what);
  return nullptr;
}
}  // namespace

Coroutine Script::StartCoroutine(const std::string& methodName, const Value& arg) {
  const MethodInfo* m = BoundName(this, methodName, "StartCoroutine", true);
  if (!m) return {};
  // Deactivating an object stops its routines, so none may start while it is inactive. A disabled
  // script on an active object passes this test.
  if (!gameObject()->activeInHierarchy()) {
    Log::Error("Coroutine '{}' couldn't be started because the game object '{}' is inactive", methodName, name());
    return {};
  }
  Routine r;
  // The bound function is called under a guard to build the routine; if that fails, the caller
  // gets an empty handle and nothing is scheduled.
  if (!Guarded(methodName, [&] { r = m->routine(this, arg); })) return {};
  return Engine::Current().StartRoutine(this, std::move(r), methodName);
}

void Script::StopCoroutine(const Coroutine& handle) {
  // A handle from another script is ignored, so a script can stop only its own routines this way.
  if (handle.valid() && handle.state()->host == this) Engine::Current().StopRoutine(handle.state());
}
void Script::StopCoroutine(const std::string& methodName) {
  if (BoundName(this, methodName, "StopCoroutine", true)) Engine::Current().StopRoutinesOf(this, &methodName);
}
void Script::StopAllCoroutines() { Engine::Current().StopRoutinesOf(this); }

void Script::Invoke(const std::string& methodName, float delay) {
  // The -1 takes the place of the rate that InvokeRepeating passes, as this call has none.
  if (BoundName(this, methodName, "Invoke", false)) Engine::Current().AddInvoke(this, methodName, delay, -1);
}
void Script::InvokeRepeating(const std::string& methodName, float delay, float rate) {
  if (BoundName(this, methodName, "InvokeRepeating", false)) Engine::Current().AddInvoke(this, methodName, delay, rate);
}
// Null stands for all names; the overload below passes a name to narrow it.
void Script::CancelInvoke() { Engine::Current().CancelInvokes(this, nullptr); }
void Script::CancelInvoke(const std::string& methodName) {
  if (BoundName(this, methodName, "CancelInvoke", false)) Engine::Current().CancelInvokes(this, &methodName);
}
bool Script::IsInvoking() const { return Engine::Current().IsInvoking(this, nullptr); }
bool Script::IsInvoking(const std::string& methodName) const {
  return BoundName(this, methodName, "IsInvoking", false) && Engine::Current().IsInvoking(this, &methodName);
}

}  // namespace engine
