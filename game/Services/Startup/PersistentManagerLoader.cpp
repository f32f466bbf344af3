/*
 * Loads shared assets, then creates the managers one at a time and swaps their sprites and fonts
 * for the shared ones. Awake starts LoadRoutine, which fills the asset list before the first
 * manager is patched; that order is what lets PatchComponents find its replacements. Lookups
 * return null until the wanted manager has loaded. The handle lists record what OnDestroy must
 * release.
 */
#include "game/Services/Startup/PersistentManagerLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/RemoteContent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Log;

namespace {
// Linear search by exact key; it works on both the manager and the asset list.
template <class V>
bool HasKey(const std::vector<std::pair<std::string, V>>& list, const std::string& key) {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.first == key; });
}
}  // namespace

void PersistentManagerLoader::Bind(engine::ClassBinder<PersistentManagerLoader>& b) {
  b.Field("managersToLoad", &PersistentManagerLoader::managersToLoad)
      .Field("sharedAssetsToPreload", &PersistentManagerLoader::sharedAssetsToPreload);
}

void PersistentManagerLoader::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
  StartCoroutine(LoadRoutine());
}

engine::Routine PersistentManagerLoader::LoadRoutine() {
  auto init = engine::RemoteContent::Initialize();
  auto initDone = [init] { return init->isDone(); };
  co_await engine::WaitUntil(initDone);

  for (size_t i = 0; i < sharedAssetsToPreload.size(); ++i) {
    // Copied, because the public list could change or reallocate while the coroutine waits.
    const SharedAssetReference entry = sharedAssetsToPreload[i];
    // Only successful loads are listed, so a repeated key is skipped after a success but tried
    // again after a failure.
    if (HasKey(sharedAssets, entry.key)) continue;
    AssetHandle load = engine::RemoteContent::LoadAssetAsync(entry.assetReference);
    // Stored before the wait, so OnDestroy can release the load even if it failed or is still
    // running.
    sharedHandles.emplace_back(entry.key, load);
    auto loaded = [load] { return load->isDone(); };
    co_await engine::WaitUntil(loaded);
    if (load->succeeded() && load->result()) {
      sharedAssets.emplace_back(entry.key, engine::Ref<engine::Object>(load->result()));
      Log::Info("[PersistentManagerLoader] Preloaded shared asset: " + entry.key);
    } else {
      Log::Error("[PersistentManagerLoader] Failed to preload shared asset: " + entry.key);
    }
  }

  for (size_t i = 0; i < managersToLoad.size(); ++i) {
    const ManagerReference entry = managersToLoad[i];
    if (HasKey(loadedManagers, entry.name)) continue;
    InstanceHandle made = engine::RemoteContent::InstantiateAsync(entry.templateReference);
    auto done = [made] { return made->isDone(); };
    co_await engine::WaitUntil(done);
    // A failed operation and a successful one with an empty result both become null and take the
    // same error path.
    engine::GameObject* manager = made->succeeded() ? made->result().Get() : nullptr;
    if (!manager) {
      Log::Error("[PersistentManagerLoader] Failed to load manager: " + entry.name);
      // Failed instances never enter handles, so OnDestroy would not reach this one; it is
      // released here.
      if (made->IsValid()) engine::RemoteContent::Release(made);
      continue;
    }
    manager->SetName(entry.name);
    engine::Object::DontDestroyOnLoad(manager);
    // Patched before it is listed, so GetManager does not hand out a manager that still shows its
    // own copies.
    PatchComponents(manager);
    loadedManagers.emplace_back(entry.name, engine::Ref<engine::GameObject>(manager));
    handles.emplace_back(entry.name, made);
    Log::Info("[PersistentManagerLoader] Loaded & patched manager '" + entry.name + "'");
  }
}

engine::GameObject* PersistentManagerLoader::GetManager(const std::string& name) const {
  for (const auto& [key, manager] : loadedManagers)
    if (key == name) return manager.Get();
  return nullptr;
}

// Matches by the asset's own name, not by its key in the preload list. Where no shared asset of
// the same name and type exists, the component keeps what it has.
void PersistentManagerLoader::PatchComponents(engine::GameObject* root) {
  if (!root) return;
  for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
    if (!image->spriteAsset()) continue;
    engine::Sprite* shared = nullptr;
    if (TryGetSharedAsset(image->spriteAsset()->name(), shared)) image->SetSprite(shared);
  }
  for (engine::SpriteRenderer* renderer : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (!renderer->sprite()) continue;
    engine::Sprite* shared = nullptr;
    if (TryGetSharedAsset(renderer->sprite()->name(), shared)) renderer->SetSprite(shared);
  }
  for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
    if (!text->font()) continue;
    engine::Font* shared = nullptr;
    if (TryGetSharedAsset(text->font()->name(), shared)) text->SetFont(shared);
  }
}

void PersistentManagerLoader::OnDestroy() {
  // Instances go first, because they may still show the shared sprites and fonts released after
  // them.
  for (auto& [name, handle] : handles)
    if (handle && handle->IsValid()) engine::RemoteContent::ReleaseInstance(handle);
  for (auto& [key, handle] : sharedHandles)
    if (handle && handle->IsValid()) engine::RemoteContent::Release(handle);
  handles.clear();
  sharedHandles.clear();
  loadedManagers.clear();
  sharedAssets.clear();
}

}  // namespace game
