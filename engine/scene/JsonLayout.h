#pragma once
// Writes content JSON the way it is written by hand: two-space indents, and any array or object
// that fits on one line (every list of numbers, most small records) kept on one line.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class JsonLayout {
 public:
  static constexpr int kLineWidth = 110;
  static std::string Write(const nlohmann::ordered_json& value);
  // Numbers written from float fields carry the float's binary tail (0.4000000059604645): each
  // becomes the shortest decimal that reads back as the same float (0.4).
  static void Tidy(nlohmann::ordered_json& value);

 private:
  static void Append(const nlohmann::ordered_json& value, int indent, std::string& out);
};

}  // namespace engine
