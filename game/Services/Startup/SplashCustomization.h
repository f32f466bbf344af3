#pragma once
// SplashCustomization: a loading panel whose bar only pretends: 1 s after it is switched on the bar
// fills over `delayTime`, then the loading screen is reported to the funnel. It loads nothing.
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class SplashCustomization : public UIBaseState {
 public:
  float delayTime = 3;
  engine::Ref<engine::Text> loadingTimeText;
  engine::Ref<engine::Image> loadingSlider;
  engine::Tween loadingTween;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void UpdateLoadingUI(float value);
  void RestartLoading(float newTimer);

  static void Bind(engine::ClassBinder<SplashCustomization>& b);

 private:
  engine::Routine FakeProgress();
  void FakeLoadEnd();
  void TweenBar(float from, float seconds, float delay);
};

}  // namespace game
