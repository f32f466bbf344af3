#pragma once
// Strict reading of one JSON object written by a person (profiles, play scripts): every key must
// be known and every value of the expected type, or an InputError names the place and the fault.
// Keys are marked as they are read; Finish() rejects the ones nobody read.
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/InputError.h"

namespace engine {

using Json = nlohmann::ordered_json;

class JsonFields {
 public:
  // `where` prefixes every message, e.g. "content/devices/x.json: network".
  JsonFields(const Json& object, std::string where);

  bool Has(const std::string& key) const;
  // The raw value (marked as read), or nullptr when absent.
  const Json* Raw(const std::string& key);

  // Each reads the key when present and leaves `out` alone when absent.
  void Read(const std::string& key, bool& out);
  void Read(const std::string& key, int& out);
  void Read(const std::string& key, long long& out);
  void Read(const std::string& key, double& out);
  void Read(const std::string& key, float& out);
  void Read(const std::string& key, std::string& out);
  // A value given by name, from `names`.
  template <class E>
  void ReadName(const std::string& key, E& out, const std::vector<std::pair<std::string, E>>& names) {
    const Json* v = Raw(key);
    if (!v) return;
    if (v->is_string())
      for (auto& [n, e] : names)
        if (n == v->get<std::string>()) {
          out = e;
          return;
        }
    std::string list;
    for (auto& [n, e] : names) list += (list.empty() ? "" : ", ") + n;
    Fail(key, "expected one of " + list + ", got " + v->dump());
  }

  // A nested object, read with the same rules.
  JsonFields Object(const std::string& key);
  // Throws when a key was not read.
  void Finish() const;

  [[noreturn]] void Fail(const std::string& key, const std::string& what) const;
  std::string Where(const std::string& key) const;
  const std::string& where() const { return where_; }
  const Json& json() const { return *object_; }

 private:
  const Json* object_;
  std::string where_;
  std::set<std::string> read_;
};

}  // namespace engine
