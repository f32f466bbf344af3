/*
 * Looks up sprite sizes by exact name in a map filled on the first request. SizeOf fetches the
 * current engine's library, has LoadOnce read and parse the list, then searches the map; a failed
 * load looks to callers like an unlisted sprite.
 */
#include "engine/ui/SpriteLibrary.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/scene/Content.h"

namespace engine {

namespace {
struct SpriteEntry {
  std::string name;
  float width = 0;
  float height = 0;
  static void Bind(ClassBinder<SpriteEntry>& b) {
    b.Field("name", &SpriteEntry::name);
    b.Field("width", &SpriteEntry::width);
    b.Field("height", &SpriteEntry::height);
  }
};
struct SpriteList {
  std::vector<SpriteEntry> sprites;
  static void Bind(ClassBinder<SpriteList>& b) { b.Field("sprites", &SpriteList::sprites); }
};
}  // namespace

void SpriteLibrary::LoadOnce() {
  if (loaded_) return;
  // Set before reading, so a missing or malformed file is reported once and not read again on
  // every lookup.
  loaded_ = true;
  auto text = Content::Read(kFile);
  if (!text) {
    Log::Error("{}: sprite list not found", kFile);
    return;
  }
  std::optional<SpriteList> list;
  try {
    list = FromJson<SpriteList>(*text, kFile);
  } catch (const JsonError& e) {
    Log::Error("{}", e.what());
    return;
  }
  if (!list) return;
  for (const SpriteEntry& e : list->sprites) {
    if (e.name.empty()) {
      Log::Warning("{}: a sprite without a name is skipped", kFile);
      continue;
    }
    // emplace leaves an existing key untouched and returns false in second, which is how a
    // repeated name is detected while the first size stays.
    if (!sizes_.emplace(e.name, Vector2{e.width, e.height}).second)
      Log::Warning("{}: sprite '{}' is listed twice; the first entry is kept", kFile, e.name);
  }
}

std::optional<Vector2> SpriteLibrary::SizeOf(const std::string& sprite) {
  SpriteLibrary& library = Engine::Current().System<SpriteLibrary>();
  library.LoadOnce();
  auto it = library.sizes_.find(sprite);
  if (it == library.sizes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
