#pragma once
// PackDownloadManager: the downloader of a season's content. Until the download itself is built
// this is its stand-in: it takes the request the way the season panel makes it (a second request
// while one runs is ignored, with no callback), remembers the callbacks and ends the download only
// when told to, by a test, with a success or a failure and its reason.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/device/ContentReference.h"

namespace game {

class PackDownloadManager : public engine::Script {
 public:
  static engine::Ref<PackDownloadManager> Instance;  // the first one

  std::string currentPackName;
  bool isDownloading = false;

  void Awake() override;

  void StartDownload(const std::string& packName, std::function<void()> onSuccess,
                     std::function<void(const std::string&)> onFail, const engine::ContentReference& assetReference);

  // The stand-in's two ends of the running download.
  void CompleteDownload();
  void FailDownload(const std::string& reason);

  static void Bind(engine::ClassBinder<PackDownloadManager>& b);

 private:
  std::function<void()> successCallback_;
  std::function<void(const std::string&)> failCallback_;
};

}  // namespace game
