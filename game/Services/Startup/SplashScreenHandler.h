#pragma once
// SplashScreenHandler: an earlier logo screen that no road of the game reaches: a splash bar, then
// a final bar that loads the intro video scene or the main menu once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class SplashScreenHandler : public engine::Script {
 public:
  std::string MainMenu = "MainMenu";
  std::string VideoPlayerScreen = "VideoPlayerScreen";
  bool splasher = false;
  engine::Ref<engine::GameObject> splashLoadingPanel;
  engine::Ref<engine::GameObject> downloadingPanel;
  engine::Ref<engine::Image> splashProgressSlider;
  engine::Ref<engine::Text> splashProgressText;
  engine::Ref<engine::Text> downloadingText;
  engine::Ref<engine::Image> downloadingFiller;
  engine::Ref<engine::Image> loadingSlider;
  engine::Ref<engine::Text> loadingText;
  float splashDelayTime = 8;
  float finalProgressDuration = 2;
  engine::Tween splashTween;
  engine::Tween finalTween;
  bool loadStarted = false;

  void Start() override;
  void OnDestroy() override;
  void UpdateSplashProgress(float value);
  void UpdateFinalProgress(float value);
  void StartFinalProgressBar();
  void ProceedToNextScene();

  static void Bind(engine::ClassBinder<SplashScreenHandler>& b);

 private:
  engine::Routine SplashRoutine();
  engine::Routine LoadRoutine();
};

}  // namespace game
