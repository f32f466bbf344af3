/*
 * Reads the fields of one JSON object strictly: Raw notes each key it finds, the typed reads go
 * through it, and Finish throws for keys that were never noted. A missing key leaves the caller's
 * value untouched.
 */
#include "engine/device/JsonFields.h"

#include <cmath>
#include <limits>

namespace engine {

// Keeps a pointer, not a copy, so the JSON must outlive this reader and those made from it by
// Object.
JsonFields::JsonFields(const Json& object, std::string where) : object_(&object), where_(std::move(where)) {
  if (!object.is_object()) throw InputError(where_ + ": expected an object, got " + object.dump());
}

// Does not count as reading: a key that is only tested here is still unknown to Finish.
bool JsonFields::Has(const std::string& key) const { return object_->contains(key); }

const Json* JsonFields::Raw(const std::string& key) {
  auto it = object_->find(key);
  if (it == object_->end()) return nullptr;
  read_.insert(key);
  return &*it;
}

void JsonFields::Read(const std::string& key, bool& out) {
  if (const Json* v = Raw(key)) {
    if (!v->is_boolean()) Fail(key, "expected true or false, got " + v->dump());
    out = v->get<bool>();
  }
}

void JsonFields::Read(const std::string& key, long long& out) {
  if (const Json* v = Raw(key)) {
    if (v->is_number_integer()) {
      out = v->get<long long>();
      return;
    }
    if (v->is_number_float()) {
      double d = v->get<double>();
      // Accepts 5.0 as 5 but not 5.5. The limit of 9e18 lies just below the largest long long, so
      // the cast cannot overflow.
      if (std::floor(d) == d && std::fabs(d) < 9e18) {
        out = static_cast<long long>(d);
        return;
      }
    }
    Fail(key, "expected a whole number, got " + v->dump());
  }
}

void JsonFields::Read(const std::string& key, int& out) {
  if (!Has(key)) return;
  // Goes through the wider type so that 3000000000 is reported as out of range instead of being
  // cut down.
  long long wide = 0;
  Read(key, wide);
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    Fail(key, "number out of range: " + std::to_string(wide));
  out = static_cast<int>(wide);
}

void JsonFields::Read(const std::string& key, double& out) {
  if (const Json* v = Raw(key)) {
    if (!v->is_number()) Fail(key, "expected a number, got " + v->dump());
    out = v->get<double>();
  }
}

void JsonFields::Read(const std::string& key, float& out) {
  double d = out;
  Read(key, d);
  out = static_cast<float>(d);
}

void JsonFields::Read(const std::string& key, std::string& out) {
  if (const Json* v = Raw(key)) {
    if (!v->is_string()) Fail(key, "expected a string, got " + v->dump());
    out = v->get<std::string>();
  }
}

// Marks only the section itself as read; the keys inside are tracked by the returned reader, which
// needs its own Finish.
JsonFields JsonFields::Object(const std::string& key) {
  const Json* v = Raw(key);
  if (!v) Fail(key, "missing");
  if (!v->is_object()) Fail(key, "expected an object, got " + v->dump());
  return JsonFields(*v, Where(key));
}

void JsonFields::Finish() const {
  for (auto& [k, v] : object_->items())
    if (!read_.count(k)) throw InputError(where_ + ": unknown key \"" + k + "\"");
}

// Always throws, and callers count on it: Object uses its pointer right after this check.
void JsonFields::Fail(const std::string& key, const std::string& what) const {
  throw InputError(Where(key) + ": " + what);
}

// For "phone.json", "ads" gives "phone.json: ads", and "banner" below that gives "phone.json:
// ads.banner".
std::string JsonFields::Where(const std::string& key) const {
  // "file: a.b" style: the first separator after the file is ": ", then dots.
  bool atFile = where_.find(": ") == std::string::npos;
  return where_ + (atFile ? ": " : ".") + key;
}

}  // namespace engine
