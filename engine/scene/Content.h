#pragma once
// Where the game's data lives: content/ of the source tree, or a folder set by a test or by the
// TWOFOLD_CONTENT environment variable.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Content {
 public:
  static std::filesystem::path Root();
  static void SetRoot(std::filesystem::path root);
  static void ResetRoot();
  static std::filesystem::path PathOf(const std::string& relative);
  // The whole file, or none when it is missing or unreadable.
  static std::optional<std::string> Read(const std::string& relative);
  static bool Exists(const std::string& relative);
};

}  // namespace engine
