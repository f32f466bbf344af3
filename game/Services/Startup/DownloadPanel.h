#pragma once
// DownloadPanel: the popup the scene loader spawns when a scene's asset pack is not installed. It
// downloads the label's dependencies with a percent text, then shows Continue, which runs the
// loader's load. A failed download shows the reason and Retry instead of Continue; Cancel closes
// the popup and hands the loader the cancel (which offers its own retry).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/device/ServiceOperation.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Text.h"

namespace game {

class DownloadPanel : public engine::Script {
 public:
  using Action = std::function<void()>;

  std::string assetLabel;
  std::string packName;
  Action callback;
  Action cancelCallback;
  engine::Ref<engine::Text> percentDownload;
  engine::Ref<engine::GameObject> continueBtn;
  engine::Ref<engine::GameObject> retryBtn;
  std::shared_ptr<engine::ServiceOperation> downloadAsyncTask;

  // Called on the template: a live copy with the label, the callback and the pack.
  DownloadPanel* Spawn(const std::string& label, const std::string& packname, Action onContinue,
                       Action onCancel = {}) const;

  void Start() override;
  void OnDestroy() override;
  void OnClickContinue();
  void OnClickCancel();
  void OnClickRetry();

  static void Bind(engine::ClassBinder<DownloadPanel>& b);

 private:
  engine::Routine CheckAndDownload();
  void ReleaseDownload();
};

}  // namespace game
