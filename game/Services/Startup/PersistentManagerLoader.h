#pragma once
// PersistentManagerLoader: makes the run's managers from templates of the content system and keeps
// them across scene loads under fixed names. It first loads the shared sprites and fonts, then
// points the managers' images, sprite renderers and texts at those shared copies by name, so each
// picture and typeface is held once however many managers show it. A shared asset is matched by
// name and kind: a texture never stands in for a sprite. Everything it made and loaded is released
// when it is destroyed.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/device/ServiceResult.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class PersistentManagerLoader : public engine::Script {
 public:
  struct ManagerReference {
    std::string name;
    std::string templateReference;
    static void Bind(engine::ClassBinder<ManagerReference>& b) {
      b.Field("name", &ManagerReference::name).Field("templateReference", &ManagerReference::templateReference);
    }
  };
  struct SharedAssetReference {
    std::string key;
    std::string assetReference;
    static void Bind(engine::ClassBinder<SharedAssetReference>& b) {
      b.Field("key", &SharedAssetReference::key).Field("assetReference", &SharedAssetReference::assetReference);
    }
  };
  using InstanceHandle = std::shared_ptr<engine::ServiceResult<engine::Ref<engine::GameObject>>>;
  using AssetHandle = std::shared_ptr<engine::ServiceResult<engine::Object*>>;

  std::vector<ManagerReference> managersToLoad;
  std::vector<SharedAssetReference> sharedAssetsToPreload;
  // In the order they were added, which is the order lookups walk.
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> loadedManagers;
  std::vector<std::pair<std::string, InstanceHandle>> handles;
  std::vector<std::pair<std::string, engine::Ref<engine::Object>>> sharedAssets;
  std::vector<std::pair<std::string, AssetHandle>> sharedHandles;

  void Awake() override;
  void OnDestroy() override;

  engine::GameObject* GetManager(const std::string& name) const;
  template <class T>
  T* GetManagerComponent(const std::string& name) const {
    engine::GameObject* m = GetManager(name);
    return m ? m->GetComponent<T>() : nullptr;
  }
  void PatchComponents(engine::GameObject* root);
  // The first shared asset of kind T whose name is `name`.
  template <class T>
  bool TryGetSharedAsset(const std::string& name, T*& asset) const {
    for (const auto& [key, shared] : sharedAssets)
      if (T* typed = dynamic_cast<T*>(shared.Get()); typed && typed->name() == name) {
        asset = typed;
        return true;
      }
    asset = nullptr;
    return false;
  }

  static void Bind(engine::ClassBinder<PersistentManagerLoader>& b);

 private:
  engine::Routine LoadRoutine();
};

}  // namespace game
