#pragma once
// How each kind of bound field is written to and read from JSON.
//
// Numbers, bools, strings, enums (by number unless the field binds them by name), vectors and
// quaternions as arrays, colours as arrays or "#RRGGBB[AA]", lists, optional values (absent stays
// absent), nested records (fields by name, declared order), references to objects (by id within
// the file being read, "template:Name", "asset:path" or "#<instance id>" for a live object) and
// scene event lists. A value of the wrong shape keeps the field's default and is reported through
// the context, which names the file and the place.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {

using Json = nlohmann::ordered_json;
class Object;
class GameObject;
class Component;
class DataAsset;

// What a string (or number) field names in the content, for the checks made when it is read:
// a scene under scenes/, a clip of clips.json, a word id of the default language's table, a tag of
// project.json, a controller under animators/, or a state or parameter of an animator's controller.
enum class ContentName { None, Scene, Clip, Word, Tag, AnimatorController, AnimatorState, AnimatorParameter };

// One name read from a field marked with a ContentName.
struct NameUse {
  ContentName kind = ContentName::None;
  std::string value;
  std::string of;                // animator names: the field holding the animator; empty: the owner's own
  const Object* owner = nullptr;  // the component or asset being read
  std::string file, where;       // for messages
};

struct ReadContext {
  std::string file;             // for messages
  std::vector<std::string> path;  // object / component / field being read
  // Resolves a reference string to an object; nullptr when unknown.
  std::function<Object*(const std::string& ref)> resolve;
  int errors = 0;
  // Reading content (scenes, assets, controllers...), not a saved record: keys a nested record
  // does not bind are errors, and names that fields name are checked.
  bool content = false;
  // The component or asset being read, and where names that need it read whole are kept (an
  // animator state is checked once the animator's fields are read too). Without a list they are
  // not checked.
  const Object* owner = nullptr;
  std::vector<NameUse>* deferred = nullptr;
  void Error(const std::string& message);
  std::string Where() const;
  // A value of a field that names `kind` (each string or number of a list too).
  void Named(ContentName kind, const char* of, const Json& value);
};

// The checks behind ContentName, each set by the library that knows the names (its registration
// function). A name whose check is not set passes.
class ContentNames {
 public:
  using Check = std::function<std::string(const NameUse&)>;  // the fault, or empty
  static void Set(ContentName kind, Check check);
  static std::string Fault(const NameUse& use);
  // Checks kept names, logging each fault with its file and place.
  static void CheckDeferred(std::vector<NameUse>& uses);
  // Names an owner must be read whole for.
  static bool NeedsOwner(ContentName kind) {
    return kind == ContentName::AnimatorState || kind == ContentName::AnimatorParameter;
  }
};

struct WriteContext {
  // The id to write for a referenced object; empty gives null.
  std::function<std::string(const Object*)> idOf;
};

// Enum names, registered once per enum type.
class EnumNames {
 public:
  static void Register(std::type_index t, std::vector<std::pair<std::string, int>> names);
  static const std::vector<std::pair<std::string, int>>* Of(std::type_index t);
  template <class E>
  static void Register(std::vector<std::pair<std::string, int>> names) {
    Register(typeid(E), std::move(names));
  }
};

enum class EnumAs { Number, Name };

// How a field is read and written, given in its binding: enums by name, and what the field names
// in the content (`.names = ContentName::Clip`; animator names may say `.of = "animatorField"`).
struct FieldOptions {
  EnumAs enumAs = EnumAs::Number;
  ContentName names = ContentName::None;
  const char* of = nullptr;
};

template <class F, class = void>
struct JsonCodec;  // undefined: a field of an unsupported type fails to compile

namespace codec_detail {
bool ReadFloat(const Json& j, float& out);
Json WriteEnum(std::type_index t, int value, EnumAs as);
bool ReadEnum(std::type_index t, const Json& j, int& out, ReadContext& ctx);
Json WriteRef(const Object* o, WriteContext& ctx);
Object* ReadRef(const Json& j, ReadContext& ctx);
template <int N>
Json WriteFloats(const float* v) {
  Json a = Json::array();
  for (int i = 0; i < N; ++i) a.push_back(v[i]);
  return a;
}
template <int N>
bool ReadFloats(const Json& j, float* out) {
  if (!j.is_array() || j.size() != N) return false;
  float tmp[N];
  for (int i = 0; i < N; ++i)
    if (!ReadFloat(j[static_cast<size_t>(i)], tmp[i])) return false;
  for (int i = 0; i < N; ++i) out[i] = tmp[i];
  return true;
}
}  // namespace codec_detail

template <>
struct JsonCodec<bool> {
  static Json Write(const bool& v, WriteContext&, const FieldOptions&) { return v; }
  static void Read(const Json& j, bool& v, ReadContext& ctx, const FieldOptions&) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = j.get<long long>() != 0;
    else ctx.Error("expected a bool");
  }
};

template <class I>
struct JsonCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static Json Write(const I& v, WriteContext&, const FieldOptions&) { return v; }
  // A number that the field cannot hold is an error like any other wrong value: the field keeps
  // what it had (converting it would wrap, or for a float be undefined).
  static void Read(const Json& j, I& v, ReadContext& ctx, const FieldOptions&) {
    using L = std::numeric_limits<I>;
    if (j.is_number_unsigned()) {
      if (j.get<std::uint64_t>() <= static_cast<std::uint64_t>(L::max())) v = static_cast<I>(j.get<std::uint64_t>());
      else ctx.Error("expected an integer in range");
    } else if (j.is_number_integer()) {
      const std::int64_t i = j.get<std::int64_t>();
      if (i >= static_cast<std::int64_t>(L::min()) && (i < 0 || static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(L::max())))
        v = static_cast<I>(i);
      else ctx.Error("expected an integer in range");
    } else if (j.is_number_float()) {
      const double d = j.get<double>();
      // The bounds are powers of two, exact as doubles; NaN fails both comparisons.
      if (d >= static_cast<double>(L::min()) && d < 2.0 * (static_cast<double>(L::max() / 2 + 1)) && d == std::floor(d))
        v = static_cast<I>(d);
      else ctx.Error("expected an integer");
    } else {
      ctx.Error("expected an integer");
    }
  }
};

template <class Fl>
struct JsonCodec<Fl, std::enable_if_t<std::is_floating_point_v<Fl>>> {
  static Json Write(const Fl& v, WriteContext&, const FieldOptions&) { return v; }
  static void Read(const Json& j, Fl& v, ReadContext& ctx, const FieldOptions&) {
    if (j.is_number()) v = j.get<Fl>();
    else ctx.Error("expected a number");
  }
};

template <>
struct JsonCodec<std::string> {
  static Json Write(const std::string& v, WriteContext&, const FieldOptions&) { return v; }
  static void Read(const Json& j, std::string& v, ReadContext& ctx, const FieldOptions&) {
    if (j.is_string()) v = j.get<std::string>();
    else ctx.Error("expected a string");
  }
};

template <class E>
struct JsonCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static Json Write(const E& v, WriteContext&, const FieldOptions& o) {
    return codec_detail::WriteEnum(typeid(E), static_cast<int>(v), o.enumAs);
  }
  static void Read(const Json& j, E& v, ReadContext& ctx, const FieldOptions&) {
    int out;
    if (codec_detail::ReadEnum(typeid(E), j, out, ctx)) v = static_cast<E>(out);
  }
};

#define ENGINE_FLOAT_ARRAY_CODEC(T, N)                                                          \
  template <>                                                                                   \
  struct JsonCodec<T> {                                                                         \
    static Json Write(const T& v, WriteContext&, const FieldOptions&) {                         \
      return codec_detail::WriteFloats<N>(&v[0]);                                               \
    }                                                                                           \
    static void Read(const Json& j, T& v, ReadContext& ctx, const FieldOptions&) {              \
      if (!codec_detail::ReadFloats<N>(j, &v[0])) ctx.Error("expected an array of " #N " numbers"); \
    }                                                                                           \
  };
ENGINE_FLOAT_ARRAY_CODEC(Vector2, 2)
ENGINE_FLOAT_ARRAY_CODEC(Vector3, 3)
#undef ENGINE_FLOAT_ARRAY_CODEC

// Vector4 doubles as Color: an array of 4 numbers, or "#RRGGBB[AA]".
template <>
struct JsonCodec<Vector4> {
  static Json Write(const Vector4& v, WriteContext&, const FieldOptions&) { return codec_detail::WriteFloats<4>(&v[0]); }
  static void Read(const Json& j, Vector4& v, ReadContext& ctx, const FieldOptions&);
};

// Quaternions as [x, y, z, w], or as Euler degrees [x, y, z].
template <>
struct JsonCodec<Quaternion> {
  static Json Write(const Quaternion& q, WriteContext&, const FieldOptions&) { return Json::array({q.x, q.y, q.z, q.w}); }
  static void Read(const Json& j, Quaternion& q, ReadContext& ctx, const FieldOptions&);
};

template <class F>
struct JsonCodec<std::vector<F>> {
  static Json Write(const std::vector<F>& v, WriteContext& ctx, const FieldOptions& o) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(JsonCodec<F>::Write(e, ctx, o));
    return a;
  }
  static void Read(const Json& j, std::vector<F>& v, ReadContext& ctx, const FieldOptions& o) {
    if (!j.is_array()) {
      ctx.Error("expected a list");
      return;
    }
    std::vector<F> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.path.push_back("[" + std::to_string(i) + "]");
      JsonCodec<F>::Read(j[i], out[i], ctx, o);
      ctx.path.pop_back();
    }
    v = std::move(out);
  }
};

template <class F>
struct JsonCodec<std::optional<F>> {
  static Json Write(const std::optional<F>& v, WriteContext& ctx, const FieldOptions& o) {
    return v ? JsonCodec<F>::Write(*v, ctx, o) : Json(nullptr);
  }
  static void Read(const Json& j, std::optional<F>& v, ReadContext& ctx, const FieldOptions& o) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    F value{};
    JsonCodec<F>::Read(j, value, ctx, o);
    v = std::move(value);
  }
};

template <class F>
struct JsonCodec<std::map<std::string, F>> {
  static Json Write(const std::map<std::string, F>& m, WriteContext& ctx, const FieldOptions& o) {
    Json obj = Json::object();
    for (auto& [k, v] : m) obj[k] = JsonCodec<F>::Write(v, ctx, o);
    return obj;
  }
  static void Read(const Json& j, std::map<std::string, F>& m, ReadContext& ctx, const FieldOptions& o) {
    if (!j.is_object()) {
      ctx.Error("expected an object");
      return;
    }
    m.clear();
    for (auto& [k, v] : j.items()) JsonCodec<F>::Read(v, m[k], ctx, o);
  }
};

template <class T>
struct JsonCodec<Ref<T>> {
  static Json Write(const Ref<T>& r, WriteContext& ctx, const FieldOptions&) {
    const Object* o = nullptr;
    if (T* p = r.Get()) {
      if constexpr (std::is_base_of_v<Object, T>) o = p;
      else o = dynamic_cast<const Object*>(p);
    }
    return codec_detail::WriteRef(o, ctx);
  }
  static void Read(const Json& j, Ref<T>& r, ReadContext& ctx, const FieldOptions&);
};

template <class T>
class ClassBinder;

// Nested records: plain classes (not engine objects) with a static Bind.
template <class R>
concept BoundRecord = std::is_class_v<R> && !std::is_base_of_v<Object, R> && requires(ClassBinder<R>& b) { R::Bind(b); };

template <class R>
struct JsonCodec<R, std::enable_if_t<BoundRecord<R>>> {
  static Json Write(const R& v, WriteContext& ctx, const FieldOptions&);
  static void Read(const Json& j, R& v, ReadContext& ctx, const FieldOptions&);
};

}  // namespace engine
