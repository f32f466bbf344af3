/*
 * Parses JSON text into a tree and rethrows the library's exceptions as JsonError, keeping their
 * message.
 */
#include "engine/reflect/JsonRecord.h"

namespace engine::record_detail {

Json Parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(std::string("malformed JSON: ") + e.what());
  }
}

}  // namespace engine::record_detail
