#pragma once
// JSON records: bound fields by name, written in declared order; unknown keys are ignored and
// missing keys keep their defaults. Malformed text throws JsonError; empty text is "no record".
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

namespace record_detail {
Json Parse(std::string_view text);  // throws JsonError
}

template <class R>
std::string ToJson(const R& record, bool pretty = false) {
  WriteContext ctx;
  Json j = JsonCodec<R>::Write(record, ctx, {});
  return pretty ? j.dump(2) : j.dump();
}

// How a record is read: saved records ignore keys they do not bind (older and newer saves read
// alike); content reports them and checks what its fields name (see ContentName).
enum class RecordRead { Saved, Content };

// Reads text over `record` (fields present overwrite, others stay). Returns false for empty text.
template <class R>
bool FromJsonOverwrite(std::string_view text, R& record, const std::string& source = "json",
                       RecordRead mode = RecordRead::Saved) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
  Json j = record_detail::Parse(text);
  if (!j.is_object()) throw JsonError(source + ": expected a JSON object");
  ReadContext ctx;
  ctx.file = source;
  ctx.content = mode == RecordRead::Content;
  JsonCodec<R>::Read(j, record, ctx, {});
  return true;
}

// A fresh record from text; empty text gives none.
template <class R>
std::optional<R> FromJson(std::string_view text, const std::string& source = "json",
                          RecordRead mode = RecordRead::Saved) {
  R record{};
  if (!FromJsonOverwrite(text, record, source, mode)) return std::nullopt;
  return record;
}

}  // namespace engine
