#pragma once
// The addressable content service: initialize, the download size of a key, downloading a key's
// dependencies with progress, loading a scene by key (single or additive, activation held back
// or not), loading a data asset by key, making a live copy of a template by key, releasing
// handles, clearing the cache of downloaded content. Keys, sizes, times and
// failure texts come from the device profile; a scene key loads content/scenes/<key>.json.
//
// Downloads advance on real time while the phone is online; a key downloaded in this run has
// nothing left to download until ClearCache. An asset key is a path under content/assets, a
// template key a name under content/templates; both answer after the key's loadSeconds of real
// time (never in the asking frame) or fail with its loadError. Releasing a copy's handle destroys
// the copy. Handles (size requests, downloads, scene loads) are
// counted until released; a scene load is released with its scene's unload. Releasing a handle
// twice is an error in the log.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/SceneLoadOperation.h"
#include "engine/device/ServiceResult.h"

namespace engine {

class RemoteContent : public EngineSystem {
 public:
  RemoteContent();
  int Order() const override;

  static std::shared_ptr<ServiceOperation> Initialize();
  static bool isInitialized();
  static std::shared_ptr<ServiceResult<long long>> GetDownloadSize(const std::string& key);
  static std::shared_ptr<ServiceOperation> DownloadDependencies(const std::string& key);
  static std::shared_ptr<SceneLoadOperation> LoadScene(const std::string& key, LoadSceneMode mode,
                                                       bool activateOnLoad = true, int priority = 100);
  static std::shared_ptr<ServiceResult<Object*>> LoadAssetAsync(const std::string& key);
  // The copy is made without a parent, in the active scene.
  static std::shared_ptr<ServiceResult<Ref<GameObject>>> InstantiateAsync(const std::string& key);
  static void Release(const std::shared_ptr<ServiceOperation>& handle);
  // Releases a copy's handle and destroys the copy.
  static void ReleaseInstance(const std::shared_ptr<ServiceResult<Ref<GameObject>>>& handle);
  static bool ClearCache();
  // The folders under the persistent data path where this content system keeps its caches.
  static std::vector<std::string> cacheFolders();
  static int liveHandles();

  void OnFrameStart() override;

 private:
  struct Download {
    std::shared_ptr<ServiceOperation> op;
    std::string key;
    double seconds = 0;  // online time spent so far
    double lastTime = 0;
    long long frame = 0;  // asked in this frame
  };
  static RemoteContent& Instance();
  void Track(const std::shared_ptr<ServiceOperation>& op) { handles_.push_back(op); }

  bool initialized_ = false;
  std::set<std::string> downloaded_;
  std::vector<Download> downloads_;
  std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
  std::vector<std::shared_ptr<ServiceOperation>> handles_;
};

}  // namespace engine
