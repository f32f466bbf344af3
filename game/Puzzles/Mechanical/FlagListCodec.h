#pragma once
// FlagListCodec: how a list of flags (a pattern table) is read and written as a field. The general
// list codec reads into its elements by reference, which a list of flags cannot hand out.
#include <string>
#include <vector>

#include "engine/reflect/JsonCodec.h"

namespace engine {

template <>
struct JsonCodec<std::vector<bool>> {
  static Json Write(const std::vector<bool>& v, WriteContext&, const FieldOptions&) {
    Json a = Json::array();
    for (bool e : v) a.push_back(e);
    return a;
  }
  static void Read(const Json& j, std::vector<bool>& v, ReadContext& ctx, const FieldOptions& o) {
    if (!j.is_array()) {
      ctx.Error("expected a list");
      return;
    }
    std::vector<bool> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.path.push_back("[" + std::to_string(i) + "]");
      bool e = false;
      JsonCodec<bool>::Read(j[i], e, ctx, o);
      out[i] = e;
      ctx.path.pop_back();
    }
    v = std::move(out);
  }
};

}  // namespace engine
