#pragma once
// PackDownloadManager: downloads one season's content at a time behind its own popup, kept across
// scene loads, and holds the internet check the logo scene waits on. A download either fetches the
// dependencies of an asset reference (AddressableContent) or a named pack from the store's
// delivery (RawPAD).
//
// Every attempt that is not ignored (a start, a retry) ends with exactly one call of the success
// or the failure callback; a Retry after a failure can still end with the first caller's success.
// A start or a Retry while a download runs is ignored. A download whose progress stays below 0.99
// without advancing for `stuckTimeout` seconds of real time fails as stuck; the count starts at
// the first progress value and is checked every frame, reports or not.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/device/AssetPacks.h"
#include "engine/device/ContentReference.h"
#include "engine/device/ServiceOperation.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services/InternetCheck/InternetCheck.h"

namespace game {

class PackDownloadManager : public engine::Script {
 public:
  enum class DownloadMode { AddressableContent = 0, RawPAD = 1 };
  using Success = std::function<void()>;
  using Failure = std::function<void(const std::string& reason)>;

  static engine::Ref<PackDownloadManager> Instance;

  DownloadMode downloadMode = DownloadMode::AddressableContent;
  float stuckTimeout = 15;
  engine::Ref<InternetCheck> internetCheck;
  engine::Ref<engine::GameObject> downloadPanel;
  engine::Ref<engine::GameObject> downloadPopUp;
  engine::Ref<engine::GameObject> downloadFailPopUp;
  engine::Ref<engine::Text> downloadDescriptionText;
  engine::Ref<engine::Text> downloadPercentageText;
  engine::Ref<engine::Text> downloadSizeText;
  engine::Ref<engine::Text> downloadFailText;
  engine::Ref<engine::Image> downloadFill;
  engine::Ref<engine::Button> retryButton;

  engine::Event<float, std::string> OnProgress;
  engine::Event<engine::AssetPackStatus, engine::AssetPackState> OnStatusChanged;
  engine::Event<std::string> OnCompleted;
  engine::Event<std::string> OnFailed;

  std::string currentPackName;
  bool isDownloading = false;
  bool isCancelled = false;
  float lastProgress = 0;
  float lastProgressUpdateTime = 0;
  bool stuckDetectionInitialized = false;
  engine::ContentReference AssetReferenceTemp;
  Success successCallback;
  Failure failCallback;

  void Awake() override;
  void Update() override;

  void StartDownload(const std::string& packName, Success onSuccess, Failure onFail,
                     const engine::ContentReference& assetReference);
  // End the running download as the content system or the store would (nothing when none runs).
  void CompleteDownload();
  void FailDownload(const std::string& reason);
  void CancelDownload();
  void Retry();
  // The store's delivery reports one pack state (RawPAD mode).
  void OnPackReport(const engine::AssetPackState& info);
  bool IsStuck(float progress);

  static void Bind(engine::ClassBinder<PackDownloadManager>& b);

 private:
  engine::Routine DownloadRoutine();
  void ShowDownloadUI();
  void HideDownloadUI();
  void RefreshUI(float progress, long long downloaded, long long total);
  void Complete();
  void Fail(const std::string& reason);
  void CancelCurrent();
  void ReleaseHandle();
  void MobileDataAnswer(bool allowed);

  std::shared_ptr<engine::ServiceOperation> handle_;
  float reportedProgress_ = 0;  // the latest progress, advanced or not
  int attempt_ = 0;             // reports of an earlier attempt are not this one's
};

}  // namespace game
