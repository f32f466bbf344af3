#include "game/Services/Common/PAD/PackDownloadManager.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

engine::Ref<PackDownloadManager> PackDownloadManager::Instance;

void PackDownloadManager::Awake() {
  if (!Instance) Instance = this;
}

void PackDownloadManager::StartDownload(const std::string& packName, std::function<void()> onSuccess,
                                        std::function<void(const std::string&)> onFail,
                                        const engine::ContentReference& assetReference) {
  if (isDownloading) {
    engine::Log::Warning("[PackDownloadManager] A download is already running; {0} is ignored.", packName);
    return;
  }
  isDownloading = true;
  currentPackName = packName;
  successCallback_ = std::move(onSuccess);
  failCallback_ = std::move(onFail);
  engine::Log::Info("[PackDownloadManager] Download started: {0} ({1})", packName, assetReference.key);
}

void PackDownloadManager::CompleteDownload() {
  if (!isDownloading) return;
  isDownloading = false;
  engine::Log::Info("[PackDownloadManager] Download completed: {0}", currentPackName);
  if (auto done = std::exchange(successCallback_, {})) done();
  failCallback_ = {};
}

void PackDownloadManager::FailDownload(const std::string& reason) {
  if (!isDownloading) return;
  isDownloading = false;
  engine::Log::Warning("[PackDownloadManager] Download failed: {0}", reason);
  if (auto failed = std::exchange(failCallback_, {})) failed(reason);
  successCallback_ = {};
}

void PackDownloadManager::Bind(engine::ClassBinder<PackDownloadManager>& b) {
  b.Field("currentPackName", &PackDownloadManager::currentPackName).Field("isDownloading", &PackDownloadManager::isDownloading);
}

}  // namespace game
