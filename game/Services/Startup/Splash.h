#pragma once
// Splash: the loading panel of the menus and the gameplay screen. Each time it is switched on it
// waits 1 s, takes the requested scene (AppEventManager::ScenetoLoad, "Gameplay_Main" standing
// for the current season's gameplay scene), clears the request and loads the scene: a gameplay
// scene at once with the load's progress on the bar, any other behind a 3 s bar.
//
// This is the loading panel as the menus need it; the start-up road's choice of a scene when none
// is requested, the scene loader and the splash interstitial come with the start-up screens.
#include <string>

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class Splash : public UIBaseState {
 public:
  std::string sceneName;
  bool splasher = false;
  float delayTime = 3.f;
  engine::Ref<engine::Text> loadingTimeText;
  engine::Ref<engine::Image> loadingSlider;
  bool loadStarted = false;
  engine::Tween loadingTween;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The request, mapped and cleared; empty when nothing was requested.
  std::string DetermineNextScene();
  void HandleLoadingEvent(const std::string& scene);
  // Fill and "<percent>%" (rounded half to even).
  void UpdateLoadingUI(float value);
  // The end of the bar of a non-gameplay scene; once per switch-on.
  void LoadScene();

  static bool IsGameplayScene(const std::string& scene);
  static void Bind(engine::ClassBinder<Splash>& b);

 private:
  engine::Routine LoadingRoutine();
  engine::Routine GameplayLoadRoutine(std::string scene);
  float barValue_ = 0.f;
};

}  // namespace game
