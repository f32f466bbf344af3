/*
 * Saves, loads and fires the stored entries of a scene event. ReadCalls resolves each entry's
 * target, then looks up its method in TypeRegistry and checks the argument, so an entry that fails
 * is dropped at load time instead of misfiring later. WriteCalls produces the keys that ReadCalls
 * expects, and InvokePersistent calls the method by name through the same registry.
 */
#include "engine/reflect/SceneEvent.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::scene_event_detail {

void InvokePersistent(const PersistentCall& call, const Value& eventArg) {
  Object* target = call.target.Get();
  if (!target) return;  // a destroyed target is skipped, as a missing one is
  // The entry's own argument wins: one storing 5 passes 5 even when the event passes 2.
  const Value& arg = std::holds_alternative<std::monostate>(call.argument) ? eventArg : call.argument;
  TypeRegistry::Call(target, call.method, arg);
}

Json WriteCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx) {
  Json a = Json::array();
  for (auto& c : calls) {
    Json e = Json::object();
    e["target"] = codec_detail::WriteRef(c.target.Get(), ctx);
    e["method"] = c.method;
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // An entry without an argument writes neither key, so it reads back as empty and keeps
          // passing on the event's argument.
          if constexpr (std::is_same_v<V, Object*>) e["object"] = codec_detail::WriteRef(v, ctx);
          else if constexpr (!std::is_same_v<V, std::monostate>) e["arg"] = v;
        },
        c.argument);
    a.push_back(std::move(e));
  }
  return a;
}

void ReadCalls(const Json& j, std::vector<PersistentCall>& calls, ReadContext& ctx, ArgKind eventArg) {
  if (!j.is_array()) {
    ctx.Error("expected a list of event entries");
    return;
  }
  calls.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& e = j[i];
    ctx.path.push_back("[" + std::to_string(i) + "]");
    // The destructor removes the index from the path on every way out of the loop body, including
    // each continue.
    struct Pop {
      ReadContext& ctx;
      ~Pop() { ctx.path.pop_back(); }
    } pop{ctx};
    if (!e.is_object() || !e.contains("method") || !e["method"].is_string() || !e.contains("target")) {
      ctx.Error("an event entry needs a target and a method");
      continue;
    }
    PersistentCall c;
    c.method = e["method"].get<std::string>();
    std::string entry = e["target"].dump() + "." + c.method;
    c.target.Reset(codec_detail::ReadRef(e["target"], ctx));
    if (!c.target) {
      // Only an empty-string target is reported here; an entry with any other unresolved target is
      // left out without a message from this function.
      if (e["target"] == "") ctx.Error("the event entry " + entry + " has no target");
      continue;
    }
    if (e.contains("object")) {
      c.argument = codec_detail::ReadRef(e["object"], ctx);
    } else if (e.contains("arg")) {
      const Json& a = e["arg"];
      // is_number is also true for integers, so the integer test must come first: 3 is stored as
      // an int, 3.5 as a float.
      if (a.is_boolean()) c.argument = a.get<bool>();
      else if (a.is_number_integer()) c.argument = a.get<int>();
      else if (a.is_number()) c.argument = a.get<float>();
      else if (a.is_string()) c.argument = a.get<std::string>();
      else ctx.Error("an event argument is a bool, number, string or object reference");
    }
    const MethodInfo* m = TypeRegistry::FindMethod(c.target.Get(), c.method);
    if (!m) {
      ctx.Error("the event entry " + entry + ": " + TypeRegistry::NameOf(c.target.Get()) + " binds no method '" +
                c.method + "'");
      continue;
    }
    if (std::string fault = TypeRegistry::ArgumentFault(*m, c.argument, eventArg); !fault.empty()) {
      ctx.Error("the event entry " + entry + ": " + TypeRegistry::NameOf(c.target.Get()) + "." + c.method + " " + fault);
      continue;
    }
    calls.push_back(std::move(c));
  }
}

}  // namespace engine::scene_event_detail
