#pragma once
// GrabPointAuthoring: the editing side of the grab points, for scene and template files. It builds
// the file's objects switched off (nothing of the level wakes), runs one editing frame of the
// authoring components (rows of HandlePoints, then the links of HandlePointConnection, then the
// drawers), and writes back only what those jobs own: the point objects under each group, and the
// fields of the authoring components. Everything else in the file is kept as it was written;
// objects referred to that had no id get one.
//
// Template instances placed in the file are left as they stand (their insides are not edited).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game::Climbing {

class GrabPointAuthoring {
 public:
  using Json = nlohmann::ordered_json;

  // The document with the switched-on jobs applied; none (logged) when it has no object list.
  static std::optional<Json> Apply(const Json& document, const std::string& source);
  // Reads, applies and writes back the file; false (logged) when it cannot be read or written.
  static bool ApplyToFile(const std::filesystem::path& path);
};

}  // namespace game::Climbing
