/*
 * Keeps the shared tables of enum names and content-name checks, and reads and writes the JSON
 * forms that need them or need more than a plain conversion. Errors are counted and logged with a
 * place built from the context's path, and the target keeps its value. Names found while reading
 * are checked at once, or queued until CheckDeferred when their owner must be complete. The tables
 * have no lock, so registration must not overlap with reading.
 */
#include "engine/reflect/JsonCodec.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
// A function-local static is built on first use, so registration from another file's static
// initialiser works in any order.
std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>>& Enums() {
  static std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>> m;
  return m;
}
std::unordered_map<ContentName, ContentNames::Check>& NameChecks() {
  static std::unordered_map<ContentName, ContentNames::Check> m;
  return m;
}
}  // namespace

// Does not throw: the caller carries on, and the count tells afterwards whether anything failed.
void ReadContext::Error(const std::string& message) {
  ++errors;
  Log::Error("{}: {}: {}", file.empty() ? std::string("json") : file, Where(), message);
}

// Indexes attach without a dot: Door, joints, [2], rate gives Door.joints[2].rate.
std::string ReadContext::Where() const {
  std::string w;
  for (auto& p : path) {
    if (!w.empty() && !p.empty() && p[0] != '[') w += '.';
    w += p;
  }
  return w.empty() ? "(top)" : w;
}

void ReadContext::Named(ContentName kind, const char* of, const Json& value) {
  if (!content) return;
  if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) {
      // Each element is checked under its own index, so a fault points at one entry of the list.
      path.push_back("[" + std::to_string(i) + "]");
      Named(kind, of, value[i]);
      path.pop_back();
    }
    return;
  }
  NameUse use;
  // Integers are kept as text, so 12 becomes "12"; other shapes leave the value empty and stop
  // below.
  if (value.is_string()) use.value = value.get<std::string>();
  else if (value.is_number_integer()) use.value = value.dump();
  if (use.value.empty()) return;  // nothing named (or a wrong shape, already reported)
  use.kind = kind;
  use.of = of ? of : "";
  use.owner = owner;
  use.file = file.empty() ? std::string("json") : file;
  // Stored as text now, because the path will have moved on when a deferred name is checked.
  use.where = Where();
  if (!ContentNames::NeedsOwner(kind)) {
    if (std::string fault = ContentNames::Fault(use); !fault.empty()) Error(fault);
  } else if (deferred) {
    deferred->push_back(std::move(use));
  }
}

void ContentNames::Set(ContentName kind, Check check) { NameChecks()[kind] = std::move(check); }

std::string ContentNames::Fault(const NameUse& use) {
  auto it = NameChecks().find(use.kind);
  return it == NameChecks().end() ? std::string() : it->second(use);
}

// Faults found here are only logged and do not raise any ReadContext's error count. The list is
// emptied for reuse.
void ContentNames::CheckDeferred(std::vector<NameUse>& uses) {
  for (const NameUse& use : uses)
    if (std::string fault = Fault(use); !fault.empty()) Log::Error("{}: {}: {}", use.file, use.where, fault);
  uses.clear();
}

// Registering a type again replaces its whole list.
void EnumNames::Register(std::type_index t, std::vector<std::pair<std::string, int>> names) {
  Enums()[t] = std::move(names);
}

const std::vector<std::pair<std::string, int>>* EnumNames::Of(std::type_index t) {
  auto it = Enums().find(t);
  return it == Enums().end() ? nullptr : &it->second;
}

namespace codec_detail {

bool ReadFloat(const Json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  return true;
}

// The first name with a matching value wins. An unregistered type or unnamed value falls back to
// the number, which ReadEnum also accepts.
Json WriteEnum(std::type_index t, int value, EnumAs as) {
  if (as == EnumAs::Name)
    if (auto* names = EnumNames::Of(t))
      for (auto& [n, v] : *names)
        if (v == value) return n;
  return value;
}

bool ReadEnum(std::type_index t, const Json& j, int& out, ReadContext& ctx) {
  // Numbers are taken as they are, without checking that a name exists for them.
  if (j.is_number_integer()) {
    out = j.get<int>();
    return true;
  }
  if (j.is_string()) {
    if (auto* names = EnumNames::Of(t))
      for (auto& [n, v] : *names)
        if (n == j.get<std::string>()) {
          out = v;
          return true;
        }
    ctx.Error("unknown enum name " + j.dump());
    return false;
  }
  ctx.Error("expected an enum name or number");
  return false;
}

Json WriteRef(const Object* o, WriteContext& ctx) {
  if (!o || !ctx.idOf) return nullptr;
  std::string id = ctx.idOf(o);
  if (id.empty()) return nullptr;
  return id;
}

Object* ReadRef(const Json& j, ReadContext& ctx) {
  if (!j.is_string()) {
    ctx.Error("expected a reference id");
    return nullptr;
  }
  std::string id = j.get<std::string>();
  // An empty id gives null without an error, so the reference being read keeps its value.
  if (id.empty()) return nullptr;
  Object* o = ctx.resolve ? ctx.resolve(id) : nullptr;
  if (!o) ctx.Error("unknown reference '" + id + "'");
  return o;
}

}  // namespace codec_detail

void JsonCodec<Vector4>::Read(const Json& j, Vector4& v, ReadContext& ctx, const FieldOptions&) {
  if (j.is_string()) {
    // Parsed into a local so that a bad string cannot leave v half written.
    Color c;
    if (ColorFromHex(j.get<std::string>(), c)) v = c;
    else ctx.Error("bad colour " + j.dump());
    return;
  }
  if (!codec_detail::ReadFloats<4>(j, &v[0])) ctx.Error("expected an array of 4 numbers");
}

void JsonCodec<Quaternion>::Read(const Json& j, Quaternion& q, ReadContext& ctx, const FieldOptions&) {
  float f[4];
  // Three entries mean Euler angles. If one is not a number, the four-number test below fails on
  // size and the error is reported.
  if (j.is_array() && j.size() == 3 && codec_detail::ReadFloats<3>(j, f)) {
    q = Quat::Euler(Vector3(f[0], f[1], f[2]));
    return;
  }
  if (codec_detail::ReadFloats<4>(j, f)) {
    // JSON puts w last but the constructor takes it first: [0, 0, 0, 1] becomes (1, 0, 0, 0), the
    // identity. Normalising keeps rotations unit length when the file's numbers are rounded.
    q = glm::normalize(Quaternion(f[3], f[0], f[1], f[2]));
    return;
  }
  ctx.Error("expected [x, y, z, w] or Euler [x, y, z]");
}

}  // namespace engine
