/*
 * Lays out JSON as text by trying each value on one line first and splitting it over several only
 * when it is too wide, level by level through Append.
 */
#include "engine/scene/JsonLayout.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {

std::string JsonLayout::Write(const nlohmann::ordered_json& value) {
  std::string out;
  Append(value, 0, out);
  out += '\n';
  return out;
}

void JsonLayout::Tidy(nlohmann::ordered_json& value) {
  if (value.is_number_float()) {
    std::string shortest = fmt::format("{}", static_cast<float>(value.get<double>()));
    // The value stays a double: 0.4000000059604645 becomes "0.4" and then 0.4. Digits beyond a
    // float's precision are lost.
    value = std::strtod(shortest.c_str(), nullptr);
  } else if (value.is_structured()) {
    for (auto& v : value) Tidy(v);
  }
}

void JsonLayout::Append(const nlohmann::ordered_json& value, int indent, std::string& out) {
  if (!value.is_structured() || value.empty()) {
    out += value.dump();
    return;
  }
  std::string flat = value.dump(-1, ' ', false);
  // One line when it fits; spaces after separators, as a person writes it.
  std::string spaced;
  // Commas and colons inside strings must stay as they are; the escape flag keeps an escaped quote
  // from ending the string early.
  bool inString = false, escaped = false;
  for (char ch : flat) {
    spaced += ch;
    if (inString) {
      if (escaped) escaped = false;
      else if (ch == '\\') escaped = true;
      else if (ch == '"') inString = false;
    } else if (ch == '"') {
      inString = true;
    } else if (ch == ',' || ch == ':') {
      spaced += ' ';
    }
  }
  // At indent 4 a text of 106 bytes stays on one line and one of 107 is split.
  if (indent + static_cast<int>(spaced.size()) <= kLineWidth) {
    out += spaced;
    return;
  }
  const std::string pad(static_cast<size_t>(indent + 2), ' ');
  const bool object = value.is_object();
  out += object ? "{\n" : "[\n";
  size_t n = 0;
  for (auto it = value.begin(); it != value.end(); ++it, ++n) {
    out += pad;
    if (object) out += nlohmann::ordered_json(it.key()).dump() + ": ";
    Append(*it, indent + 2, out);
    if (n + 1 < value.size()) out += ',';
    out += '\n';
  }
  out += std::string(static_cast<size_t>(indent), ' ');
  out += object ? '}' : ']';
}

}  // namespace engine
