#pragma once
// Scene-bound event lists: entries saved with a scene (a target object, a bound method and an
// optional argument) plus listeners added in code. RemoveAllListeners clears only the listeners
// added in code. An entry with no argument of its own passes the event's argument, if any.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

struct PersistentCall {
  Ref<Object> target;
  std::string method;
  Value argument;  // monostate: none
};

namespace scene_event_detail {
void InvokePersistent(const PersistentCall& call, const Value& eventArg);
Json WriteCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx);
// Entries whose target does not bind the method, or binds it with another argument, are reported
// and left out. `eventArg` is what the event itself passes.
void ReadCalls(const Json& j, std::vector<PersistentCall>& calls, ReadContext& ctx, ArgKind eventArg);
template <class A>
Value ToValue(const A& a) {
  if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
                std::is_same_v<A, std::string>)
    return Value(a);
  else if constexpr (std::is_enum_v<A> || std::is_integral_v<A>)
    return Value(static_cast<int>(a));
  else if constexpr (std::is_floating_point_v<A>)
    return Value(static_cast<float>(a));
  else if constexpr (std::is_pointer_v<A>)
    return Value(static_cast<Object*>(a));
  else
    return Value{};
}
}  // namespace scene_event_detail

template <class... A>
class SceneEvent {
  static_assert(sizeof...(A) <= 1, "scene events carry at most one argument");

 public:
  using Listener = std::function<void(A...)>;
  int AddListener(Listener l) {
    listeners_.push_back({++next_, std::move(l)});
    return next_;
  }
  void RemoveListener(int handle) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == handle) {
        listeners_.erase(it);
        return;
      }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  void AddPersistent(PersistentCall c) { persistent_.push_back(std::move(c)); }
  std::vector<PersistentCall>& persistentCalls() { return persistent_; }
  const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(A... args) const {
    Value eventArg{};
    if constexpr (sizeof...(A) == 1) eventArg = (scene_event_detail::ToValue(args), ...);
    auto persistent = persistent_;
    for (const auto& call : persistent) scene_event_detail::InvokePersistent(call, eventArg);
    auto listeners = listeners_;
    for (auto& entry : listeners) {
      Listener& l = entry.second;  // named: a lambda may not capture a structured binding in clang 14
      if (StillListening(entry.first)) Guarded("event listener", [&] { l(args...); });
    }
  }

 private:
  bool StillListening(int id) const {
    for (auto& p : listeners_)
      if (p.first == id) return true;
    return false;
  }
  std::vector<PersistentCall> persistent_;
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 0;
};

template <class... A>
struct JsonCodec<SceneEvent<A...>> {
  static Json Write(const SceneEvent<A...>& e, WriteContext& ctx, const FieldOptions&) {
    return scene_event_detail::WriteCalls(e.persistentCalls(), ctx);
  }
  static void Read(const Json& j, SceneEvent<A...>& e, ReadContext& ctx, const FieldOptions&) {
    ArgKind passes = ArgKind::None;
    if constexpr (sizeof...(A) == 1) passes = ArgKindOf<A...>();
    scene_event_detail::ReadCalls(j, e.persistentCalls(), ctx, passes);
  }
};

}  // namespace engine
