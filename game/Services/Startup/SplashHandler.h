#pragma once
// SplashHandler: an earlier logo screen that no road of the game reaches: a timed splash bar, then
// a download screen with a retry panel; its other operations are for scene buttons.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class SplashHandler : public engine::Script {
 public:
  engine::Ref<engine::GameObject> splashPanel;
  engine::Ref<engine::Image> splashFiller;
  engine::Ref<engine::Text> splashLoadingText;
  float splashDuration = 10;
  engine::Ref<engine::GameObject> downloadingPanel;
  engine::Ref<engine::Text> downloadingText;
  engine::Ref<engine::Image> downloadingFiller;
  engine::Ref<engine::GameObject> retryPanel;
  engine::Ref<engine::Button> retryButton;
  std::string videoPlayerSceneName = "VideoPlayerScreen";
  std::string mainMenuSceneName = "MainMenu";

  void Awake() override;
  void Start() override;
  void UpdateSplashUI(float progress);
  void UpdateDownloadUI(float progress);
  void ProceedToNextScene();
  void RetryDownload();
  void ShowRetryPanel();
  void EnableCursor();

  static void Bind(engine::ClassBinder<SplashHandler>& b);

 private:
  engine::Routine SplashRoutine();
};

}  // namespace game
