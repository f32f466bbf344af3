#pragma once
// The type table: for every bound class its name, its serialized fields in declared order and the
// methods that scenes, delayed calls, animation events, buttons and routines-by-name may call.
// Types are registered explicitly at start-up; registering twice is harmless.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

class Object;
class Component;
class DataAsset;
struct ReadContext;
struct WriteContext;
using Json = nlohmann::ordered_json;

// What a bound method takes, and what an event entry or an event gives it.
enum class ArgKind { None, Bool, Int, Float, String, Object, Other };

template <class A>
constexpr ArgKind ArgKindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) return ArgKind::Int;
  else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  else if constexpr (std::is_pointer_v<D>) return ArgKind::Object;
  else return ArgKind::Other;
}
ArgKind ArgKindOf(const Value& v);

struct FieldInfo {
  std::string name;
  std::function<Json(const void* obj, WriteContext& ctx)> write;
  std::function<void(void* obj, const Json& value, ReadContext& ctx)> read;
};

struct MethodInfo {
  std::string name;
  bool takesArgument = false;
  ArgKind argument = ArgKind::None;
  std::type_index argumentType = typeid(void);   // the pointee for objects
  std::function<bool(const Object*)> accepts;    // objects: whether one converts to the argument
  std::function<void(Object* target, const Value& arg)> call;       // every bound method
  std::function<Routine(Object* target, const Value& arg)> routine;  // methods returning Routine
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::function<std::unique_ptr<Component>()> createComponent;
  std::function<std::unique_ptr<DataAsset>()> createAsset;

  const FieldInfo* FindField(const std::string& n) const;
  const MethodInfo* FindMethod(const std::string& n) const;
};

template <class T>
class ClassBinder;

class TypeRegistry {
 public:
  // Registers T under `name`, binding it through T::Bind when it has one.
  template <class T>
  static TypeInfo& Register(const std::string& name);
  // The binding of T, made on first use when T was not registered (plain records).
  template <class T>
  static const TypeInfo& Of();
  static const TypeInfo* Find(const std::string& name);
  static const TypeInfo* Find(std::type_index t);
  static const TypeInfo* OfObject(const Object* o);
  static std::string NameOf(const Object* o);
  static const MethodInfo* FindMethod(const Object* o, const std::string& method);
  // Calls a bound method by name; logs (once per type and name) and returns false when there is none.
  static bool Call(Object* target, const std::string& method, const Value& arg = {});
  // Logs, once per type and method in this run, that a call by name (`what`) found no binding.
  static void ReportUnbound(const Object* target, const std::string& method, const std::string& what);
  // Why `given` (or, when it is none, the event's own argument) cannot be passed to `m`; empty
  // when it can.
  static std::string ArgumentFault(const MethodInfo& m, const Value& given, ArgKind eventArg);
  // The objects a reference field of `owner` (or a list of them) holds now.
  static std::vector<const Object*> ObjectsIn(const Object* owner, const std::string& field);
  // "an int", "a float", "a Collider", "no argument" ...
  static std::string Describe(ArgKind kind, std::type_index type = typeid(void));

 private:
  static TypeInfo& Slot(std::type_index t, bool& fresh);
  static void Name(TypeInfo& info, const std::string& name);
};

}  // namespace engine

#include "engine/reflect/ClassBinder.h"

namespace engine {

template <class T>
const TypeInfo& TypeRegistry::Of() {
  bool fresh = false;
  TypeInfo& info = Slot(typeid(T), fresh);
  if (fresh) {
    info.type = typeid(T);
    ClassBinder<T> binder(info);
    if constexpr (requires(ClassBinder<T>& b) { T::Bind(b); }) T::Bind(binder);
    binder.Finish();
  }
  return info;
}

template <class T>
TypeInfo& TypeRegistry::Register(const std::string& name) {
  TypeInfo& info = const_cast<TypeInfo&>(Of<T>());
  Name(info, name);
  return info;
}

}  // namespace engine
