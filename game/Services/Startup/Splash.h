#pragma once
// Splash: the loading screen. Each time it is switched on it waits 1 s, decides the next scene
// (a request in AppEventManager::ScenetoLoad, else the start-up rules of the saved record), and
// loads it through the scene loader: a gameplay scene at once with the loader's progress on the
// bar, any other scene behind a bar that fills over `delayTime`.
#include <string>

#include "engine/reflect/ClassBinder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class Splash : public UIBaseState {
 public:
  std::string sceneName;
  bool splasher = false;
  float delayTime = 3;
  engine::Ref<engine::Text> loadingTimeText;
  engine::Ref<engine::Image> loadingSlider;
  bool loadStarted = false;
  engine::Tween loadingTween;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void UpdateLoadingUI(float value);
  std::string DetermineNextScene();
  static std::string GetPackNameForScene(const std::string& scene);
  static bool IsGameplayScene(const std::string& scene);
  void HandleLoadingEvent(const std::string& scene);
  void LoadScene();
  void RestartLoading(float newTimer);

  static void Bind(engine::ClassBinder<Splash>& b);

 private:
  engine::Routine LoadingRoutine();
  engine::Routine GameplayLoad();
};

}  // namespace game
