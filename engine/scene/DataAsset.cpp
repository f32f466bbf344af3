/*
 * Loads data assets from JSON on first request and keeps them in a store belonging to the current
 * Engine. Load checks the file, creates the object through its registered type, stores it, and
 * only then reads its fields, which may load further assets by reference. Callers get plain
 * pointers to objects the store owns.
 */
#include "engine/scene/DataAsset.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {
// Per-Engine cache, so each test starts from the files.
class AssetStore : public EngineSystem {
 public:
  std::unordered_map<std::string, std::unique_ptr<DataAsset>> loaded;
  std::unordered_map<std::string, bool> failed;
};
}  // namespace

DataAsset* Assets::Load(const std::string& path) {
  auto& store = Engine::Current().System<AssetStore>();
  if (auto it = store.loaded.find(path); it != store.loaded.end()) return it->second.get();
  // A failed path is remembered, so its error is logged once per Engine and the file isn't read
  // again.
  if (store.failed.count(path)) return nullptr;
  std::string file = "assets/" + path + ".json";
  auto fail = [&](const std::string& why) -> DataAsset* {
    Log::Error("{}: {}", file, why);
    store.failed[path] = true;
    return nullptr;
  };
  auto text = Content::Read(file);
  if (!text) return fail("data asset not found");
  Json j;
  if (!SceneFile::Parse(*text, file, j)) return fail("not loaded");
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) return fail("a data asset needs a \"type\"");
  const TypeInfo* type = TypeRegistry::Find(j["type"].get<std::string>());
  if (!type || !type->createAsset) return fail("unknown data asset type " + j["type"].dump());
  std::unique_ptr<DataAsset> asset = type->createAsset();
  asset->path_ = path;
  // For "ui/icons/Star" the name is "Star"; without a slash, npos + 1 wraps to 0 and the whole
  // path is the name.
  asset->SetName(path.substr(path.find_last_of('/') + 1));
  DataAsset* raw = asset.get();
  store.loaded[path] = std::move(asset);  // cached before fields, so assets may refer to each other
  if (auto it = j.find("fields"); it != j.end() && it->is_object()) {
    std::vector<NameUse> names;
    ReadContext ctx;
    ctx.file = file;
    ctx.resolve = [](const std::string& ref) { return SceneFile::ResolveGlobal(ref); };
    ctx.content = true;
    ctx.owner = raw;
    ctx.deferred = &names;
    for (auto& [key, value] : it->items()) {
      // From here on faults are only reported: an unknown field is passed over and the asset stays
      // loaded.
      const FieldInfo* f = type->FindField(key);
      ctx.path = {key};
      if (!f) ctx.Error("unknown field '" + key + "'");
      else f->read(raw, value, ctx);
    }
    ContentNames::CheckDeferred(names);
  } else if (it != j.end()) {
    Log::Error("{}: \"fields\" must be an object", file);
  }
  for (auto& [key, value] : j.items())
    if (key != "type" && key != "fields") Log::Error("{}: unknown key '{}'", file, key);
  return raw;
}

}  // namespace engine
