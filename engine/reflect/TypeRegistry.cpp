/*
 * Holds the process-wide table of bound types and answers lookups by C++ type, by name or by a
 * live object. Slot creates an entry, which the templates in the header fill and Name then makes
 * findable by string. Calls by name go from the object's runtime type to its TypeInfo, then to the
 * bound method; a miss is logged through ReportUnbound. ArgumentFault is the check event loading
 * uses before it keeps an entry, and its texts are built with Describe and NameOf.
 */
#include "engine/reflect/TypeRegistry.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {
namespace {
// byType owns the entries and byName only points at them. The unique_ptr keeps each TypeInfo at a
// fixed address when the map rehashes, so pointers and references handed out stay valid.
struct Table {
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
  std::unordered_map<std::string, TypeInfo*> byName;
};
// A function-local static is built on first use, so the table exists however early a type is
// registered.
Table& Types() {
  static Table t;
  return t;
}
// The calls by name already reported in this run.
class UnboundNames : public EngineSystem {
 public:
  std::set<std::string> reported;
};
}  // namespace

ArgKind ArgKindOf(const Value& v) {
  // Indexed by the variant's position, so the order must follow Value's alternatives; a new
  // alternative needs an entry here too.
  static constexpr ArgKind kinds[] = {ArgKind::None, ArgKind::Bool, ArgKind::Int, ArgKind::Float, ArgKind::String,
                                      ArgKind::Object};
  return kinds[v.index()];
}

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

TypeInfo& TypeRegistry::Slot(std::type_index t, bool& fresh) {
  auto& slot = Types().byType[t];
  // Fresh is true only for the call that creates the entry, which is what makes Of bind a type
  // once and later registrations harmless.
  fresh = !slot;
  if (!slot) slot = std::make_unique<TypeInfo>();
  return *slot;
}

void TypeRegistry::Name(TypeInfo& info, const std::string& name) {
  // The first name stays the one shown in messages, while later ones are added for lookup: after
  // "Door" and then "Gate", both find the type and NameOf gives "Door".
  if (info.name.empty()) info.name = name;
  Types().byName[name] = &info;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
  auto it = Types().byName.find(name);
  return it == Types().byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index t) {
  auto it = Types().byType.find(t);
  return it == Types().byType.end() ? nullptr : it->second.get();
}

// Looks up the object's dynamic type exactly; an unregistered subclass gives null, not its base's
// entry.
const TypeInfo* TypeRegistry::OfObject(const Object* o) { return o ? Find(typeid(*o)) : nullptr; }

std::string TypeRegistry::NameOf(const Object* o) {
  if (!o) return "null";
  const TypeInfo* info = OfObject(o);
  if (info && !info->name.empty()) return info->name;
  return typeid(*o).name();
}

const MethodInfo* TypeRegistry::FindMethod(const Object* o, const std::string& method) {
  const TypeInfo* info = OfObject(o);
  return info ? info->FindMethod(method) : nullptr;
}

void TypeRegistry::ReportUnbound(const Object* target, const std::string& method, const std::string& what) {
  std::string type = NameOf(target);
  if (Engine* e = Engine::TryCurrent())
    if (!e->System<UnboundNames>().reported.insert(type + "." + method).second) return;
  Log::Error("{} binds no method '{}' ({})", type, method, what);
}

bool TypeRegistry::Call(Object* target, const std::string& method, const Value& arg) {
  const MethodInfo* m = FindMethod(target, method);
  if (!m) {
    ReportUnbound(target, method, "call by name");
    return false;
  }
  return Guarded(NameOf(target) + "." + method, [&] { m->call(target, arg); });
}

std::vector<const Object*> TypeRegistry::ObjectsIn(const Object* owner, const std::string& field) {
  std::vector<const Object*> out;
  const TypeInfo* type = OfObject(owner);
  const FieldInfo* f = type ? type->FindField(field) : nullptr;
  if (!f) return out;
  // Writing the field names every object it refers to.
  WriteContext ctx;
  // The callback collects each object the writer asks an id for; the empty id and the JSON are
  // thrown away.
  ctx.idOf = [&out](const Object* o) {
    out.push_back(o);
    return std::string();
  };
  f->write(owner, ctx);
  return out;
}

std::string TypeRegistry::Describe(ArgKind kind, std::type_index type) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Bool: return "a bool";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::String: return "a string";
    case ArgKind::Object: {
      const TypeInfo* info = Find(type);
      return info && !info->name.empty() ? "a " + info->name : std::string("an object");
    }
    case ArgKind::Other: break;
  }
  return std::string("a ") + type.name();
}

std::string TypeRegistry::ArgumentFault(const MethodInfo& m, const Value& given, ArgKind eventArg) {
  ArgKind own = ArgKindOf(given);
  if (eventArg == ArgKind::Other) eventArg = ArgKind::None;  // events pass such arguments as none
  // Same precedence as InvokePersistent: the entry's own argument first, then the event's.
  ArgKind passed = own != ArgKind::None ? own : eventArg;
  if (m.argument == ArgKind::None) {
    // An event's argument is no fault for a method that takes none; only one stored in the entry
    // is.
    if (own == ArgKind::None) return {};
    return "takes no argument; the entry gives " + Describe(own);
  }
  // Stays null when the event supplies the object or the entry's reference is null; then only the
  // kind can be checked, not the class.
  const Object* object = own == ArgKind::Object ? std::get<Object*>(given) : nullptr;
  bool fits = false;
  switch (m.argument) {
    case ArgKind::Bool: fits = passed == ArgKind::Bool; break;
    case ArgKind::Int: fits = passed == ArgKind::Int; break;
    // An int suits a float parameter, since a JSON 2 is read as an int; a float is not accepted
    // for an int.
    case ArgKind::Float: fits = passed == ArgKind::Float || passed == ArgKind::Int; break;
    case ArgKind::String: fits = passed == ArgKind::String; break;
    case ArgKind::Object: fits = passed == ArgKind::Object && (!object || !m.accepts || m.accepts(object)); break;
    default: break;
  }
  if (fits) return {};
  std::string takes = "takes " + Describe(m.argument, m.argumentType);
  if (own == ArgKind::Object && object) return takes + "; the entry gives a " + NameOf(object);
  if (own != ArgKind::None) return takes + "; the entry gives " + Describe(own);
  if (eventArg == ArgKind::None) return takes + "; the entry gives none and its event passes none";
  return takes + "; the entry gives none and its event passes " + Describe(eventArg);
}

}  // namespace engine
