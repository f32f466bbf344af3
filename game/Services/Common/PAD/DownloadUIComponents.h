#pragma once
// DownloadUIComponents: the popup of the static pack downloader bundled as one plain object: the
// download and failure panels, the progress text and bar, and a retry button that runs the
// download again on the component given at construction.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/device/AssetPacks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DownloadUIComponents {
 public:
  explicit DownloadUIComponents(engine::Script* runner) : runner_(runner) {}

  engine::Ref<engine::GameObject> downloadPanel;
  engine::Ref<engine::GameObject> downloadFailPanel;
  engine::Ref<engine::Text> downloadProgressText;
  engine::Ref<engine::Image> downloadProgressFiller;
  engine::Ref<engine::Text> failStatusText;
  engine::Ref<engine::Button> retryButton;
  std::string currentPackName;

  void ShowDownloadPanel();
  void HideDownloadPanel();
  void ShowFailPanel(const std::string& reason);
  void UpdateProgress(float progress, const engine::AssetPackState* packInfo);
  void SetupRetryButton(const std::string& packName, std::function<void(const std::string&)> onRetryCallback);

 private:
  engine::Routine RetryRoutine(std::string pack, std::function<void(const std::string&)> onRetryCallback);
  engine::Ref<engine::Script> runner_;
};

}  // namespace game
