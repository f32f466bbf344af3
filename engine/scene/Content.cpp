/*
 * Turns paths relative to the content folder into files on disk. The root is worked out anew on
 * each call, so a change of root applies from the next read.
 */
#include "engine/scene/Content.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path& Override() {
  static std::filesystem::path p;
  return p;
}
}  // namespace

std::filesystem::path Content::Root() {
  // An empty path means no override, which is why ResetRoot only clears it.
  if (!Override().empty()) return Override();
  if (const char* env = std::getenv("TWOFOLD_CONTENT"); env && *env) return env;
#ifdef TWOFOLD_CONTENT_DIR
  return TWOFOLD_CONTENT_DIR;
#else
  return "content";
#endif
}

void Content::SetRoot(std::filesystem::path root) { Override() = std::move(root); }
void Content::ResetRoot() { Override().clear(); }

std::filesystem::path Content::PathOf(const std::string& relative) { return Root() / relative; }

std::optional<std::string> Content::Read(const std::string& relative) {
  std::ifstream in(PathOf(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Content::Exists(const std::string& relative) {
  // The error code overload answers false instead of throwing when the path can't be examined.
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(relative), ec);
}

}  // namespace engine
