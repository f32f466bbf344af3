/*
 * Turns member pointers into closures stored in a TypeInfo, so code holding only a void* or
 * Object* can read, write and call members by name. Field, Base and Method build entries and pass
 * them to Replace, which keeps one entry per name in declared order; Finish adds the factories.
 * The codecs for nested records at the end walk those same field entries, and the reference codec
 * turns an id into a typed pointer through ReadRef. Failed reads are reported to the ReadContext
 * and reading goes on.
 */
#pragma once
// ClassBinder<T>: what a class's static Bind uses to list its serialized fields (by name, in
// declared order) and its methods callable by name.
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class Component;
class DataAsset;

namespace bind_detail {
// Declared ahead because CallWith uses it inside the class, while its body comes after.
template <class A>
bool FromValue(const Value& v, A& out);
template <class T, class R, class... A>
struct MethodTraits;
}  // namespace bind_detail

template <class T>
class ClassBinder {
 public:
  explicit ClassBinder(TypeInfo& info) : info_(info) {}

  template <class F>
  ClassBinder& Field(const std::string& name, F T::*member, FieldOptions opt = {}) {
    FieldInfo f;
    f.name = name;
    // The void* is cast straight to T, so callers must pass the address of a T and not of a base
    // part, which may sit at another offset.
    f.write = [member, opt](const void* obj, WriteContext& ctx) {
      return JsonCodec<F>::Write(static_cast<const T*>(obj)->*member, ctx, opt);
    };
    f.read = [member, opt](void* obj, const Json& j, ReadContext& ctx) {
      JsonCodec<F>::Read(j, static_cast<T*>(obj)->*member, ctx, opt);
      // Checks the raw JSON rather than the stored member, so it runs even when the codec rejected
      // the value.
      if (opt.names != ContentName::None) ctx.Named(opt.names, opt.of, j);
    };
    Replace(info_.fields, std::move(f));
    return *this;
  }

  // Takes the fields and methods of a bound base class.
  template <class B>
  ClassBinder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo& base = TypeRegistry::Of<B>();
    for (const FieldInfo& bf : base.fields) {
      FieldInfo f = bf;
      // Entries made for B expect a B address. Casting through T lets the compiler shift the
      // pointer when B is not the first base.
      f.write = [w = bf.write](const void* obj, WriteContext& ctx) {
        return w(static_cast<const B*>(static_cast<const T*>(obj)), ctx);
      };
      f.read = [r = bf.read](void* obj, const Json& j, ReadContext& ctx) {
        r(static_cast<B*>(static_cast<T*>(obj)), j, ctx);
      };
      // A later entry wins, so call Base before Field when T redefines one of B's names; the other
      // way round, B's version overwrites it.
      Replace(info_.fields, std::move(f));
    }
    // Methods are copied unwrapped: they take an Object*, and Invoke finds B in it by
    // dynamic_cast.
    for (const MethodInfo& m : base.methods) Replace(info_.methods, MethodInfo(m));
    return *this;
  }

  // void or Routine methods with no argument or one (bool, int, float, string, object pointer).
  template <class R, class... A>
  ClassBinder& Method(const std::string& name, R (T::*m)(A...)) {
    MethodInfo info = Describe<A...>(name);
    // Only a method returning exactly Routine can be run as one. It also gets a plain call below,
    // which drops the returned Routine.
    if constexpr (std::is_same_v<R, Routine>)
      info.routine = [m](Object* target, const Value& arg) -> Routine { return Invoke(m, target, arg); };
    info.call = [m](Object* target, const Value& arg) { (void)Invoke(m, target, arg); };
    Replace(info_.methods, std::move(info));
    return *this;
  }
  template <class R, class... A>
  ClassBinder& Method(const std::string& name, R (T::*m)(A...) const) {
    MethodInfo info = Describe<A...>(name);
    info.call = [m](Object* target, const Value& arg) { (void)Invoke(m, target, arg); };
    Replace(info_.methods, std::move(info));
    return *this;
  }

  // Abstract types and those without a default constructor get no factory, but their fields and
  // methods stay bound.
  void Finish() {
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info_.createComponent = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info_.createAsset = [] { return std::unique_ptr<DataAsset>(new T()); };
  }

 private:
  template <class... A>
  static MethodInfo Describe(const std::string& name) {
    static_assert(sizeof...(A) <= 1, "bound methods take at most one argument");
    MethodInfo info;
    info.name = name;
    info.takesArgument = sizeof...(A) == 1;
    (DescribeArgument<std::decay_t<A>>(info), ...);
    return info;
  }
  // D arrives decayed, so a const std::string& parameter is described as std::string.
  template <class D>
  static void DescribeArgument(MethodInfo& info) {
    info.argument = ArgKindOf<D>();
    if constexpr (std::is_pointer_v<D>) {
      // Pointer and const are stripped, so Foo* and const Foo* both record Foo.
      info.argumentType = typeid(std::remove_cv_t<std::remove_pointer_t<D>>);
      // dynamic_cast of null yields null, so a null object is not accepted.
      info.accepts = [](const Object* o) { return dynamic_cast<const std::remove_pointer_t<D>*>(o) != nullptr; };
    } else {
      info.argumentType = typeid(D);
    }
  }
  template <class M>
  static auto Invoke(M m, Object* target, const Value& arg) {
    // Covers a null target too: the cast gives null and the call throws instead of running on a
    // bad pointer.
    T* self = dynamic_cast<T*>(target);
    if (!self) throw NullReference("bound method called on an object of another type");
    return CallWith(self, m, arg);
  }
  template <class R>
  static R CallWith(T* self, R (T::*m)(), const Value&) { return (self->*m)(); }
  template <class R>
  static R CallWith(T* self, R (T::*m)() const, const Value&) { return (self->*m)(); }
  template <class R, class A>
  static R CallWith(T* self, R (T::*m)(A), const Value& arg) {
    // Value-initialised because FromValue's result is ignored: with an unusable argument the
    // method still runs, on false, 0, an empty string or null.
    std::decay_t<A> a{};
    bind_detail::FromValue(arg, a);
    return (self->*m)(a);
  }
  template <class R, class A>
  static R CallWith(T* self, R (T::*m)(A) const, const Value& arg) {
    std::decay_t<A> a{};
    bind_detail::FromValue(arg, a);
    return (self->*m)(a);
  }
  // Overwrites in place, so a replaced entry keeps its position: binding a, b, then a again leaves
  // the new a before b.
  template <class X>
  static void Replace(std::vector<X>& list, X item) {
    for (auto& existing : list)
      if (existing.name == item.name) {
        existing = std::move(item);
        return;
      }
    list.push_back(std::move(item));
  }
  TypeInfo& info_;
};

namespace bind_detail {
// Converts a call argument; a missing or mismatched one leaves the default.
template <class A>
bool FromValue(const Value& v, A& out) {
  if constexpr (std::is_same_v<A, bool>) {
    // The comma operator assigns first, then returns true.
    if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
    if (auto* i = std::get_if<int>(&v)) return out = *i != 0, true;
  } else if constexpr (std::is_enum_v<A>) {
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<A>(*i), true;
  } else if constexpr (std::is_integral_v<A>) {
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<A>(*i), true;
    // A float is truncated toward zero, so 2.7 arrives as 2.
    if (auto* f = std::get_if<float>(&v)) return out = static_cast<A>(*f), true;
  } else if constexpr (std::is_floating_point_v<A>) {
    if (auto* f = std::get_if<float>(&v)) return out = static_cast<A>(*f), true;
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<A>(*i), true;
  } else if constexpr (std::is_same_v<A, std::string>) {
    if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
  } else if constexpr (std::is_pointer_v<A>) {
    using P = std::remove_pointer_t<A>;
    if (auto* o = std::get_if<Object*>(&v)) {
      // A wrong object type sets out to null and counts as a failed conversion.
      out = dynamic_cast<P*>(*o);
      return out != nullptr;
    }
  }
  return false;
}
}  // namespace bind_detail

// Json is an ordered type, so keys come out in the order the fields were bound.
template <class R>
Json JsonCodec<R, std::enable_if_t<BoundRecord<R>>>::Write(const R& v, WriteContext& ctx, const FieldOptions&) {
  Json obj = Json::object();
  for (const FieldInfo& f : TypeRegistry::Of<R>().fields) obj[f.name] = f.write(&v, ctx);
  return obj;
}

template <class R>
void JsonCodec<R, std::enable_if_t<BoundRecord<R>>>::Read(const Json& j, R& v, ReadContext& ctx, const FieldOptions&) {
  if (!j.is_object()) {
    ctx.Error("expected an object");
    return;
  }
  const TypeInfo& type = TypeRegistry::Of<R>();
  // Unknown keys are reported in a pass of their own, and the known fields are still read
  // afterwards.
  if (ctx.content)
    for (auto& [key, value] : j.items())
      if (!type.FindField(key)) ctx.Error("unknown field '" + key + "'");
  // Goes by bound fields rather than JSON keys, so the read order does not depend on the file.
  for (const FieldInfo& f : type.fields) {
    auto it = j.find(f.name);
    if (it == j.end()) continue;  // missing keys keep defaults
    // Pushed around the read so that errors inside it name this field; the pop must match or later
    // messages show a wrong place.
    ctx.path.push_back(f.name);
    f.read(&v, *it, ctx);
    ctx.path.pop_back();
  }
}

// Null clears the reference, while a failed lookup or wrong type leaves it as it was.
template <class T>
void JsonCodec<Ref<T>>::Read(const Json& j, Ref<T>& r, ReadContext& ctx, const FieldOptions&) {
  if (j.is_null()) {
    r.Reset();
    return;
  }
  Object* o = codec_detail::ReadRef(j, ctx);
  if (!o) return;  // ReadRef reported it
  T* target = nullptr;
  // An id may name either a game object or one of its components: a GameObject reference given a
  // component takes its owner, and other references given a game object search it with
  // GetComponent.
  if constexpr (std::is_same_v<T, GameObject>) {
    target = dynamic_cast<GameObject*>(o);
    if (!target)
      if (auto* c = dynamic_cast<Component*>(o)) target = c->gameObject();
  } else {
    target = dynamic_cast<T*>(o);
    if (!target)
      if (auto* go = dynamic_cast<GameObject*>(o)) target = go->template GetComponent<T>();
  }
  if (!target) {
    ctx.Error("reference " + j.dump() + " is not a " + typeid(T).name());
    return;
  }
  r.Reset(target);
}

}  // namespace engine

