#pragma once
// Opened by the ad manager when the application goes to the background, so the user meets it on
// return; Continue shows the Welcome_Back_Resume interstitial. Does not touch the time scale.
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/UI/UIBaseState.h"
#include "game/Services/Ads/AdPanelLook.h"

namespace game {

class WelcomeBackPanel : public UIBaseState {
 public:
  // The panel protocol stays reachable; these panels open and close through Show() and Hide().
  using UIBaseState::Hide;
  using UIBaseState::Show;

  static constexpr float kCloseSeconds = 0.5f;

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> bg;

  void OnEnable() override;
  void OnDisable() override;

  bool IsActive() const { return isActive_; }
  void Show();
  void OnClickContinue();
  // Loads the next resume interstitial 2 s (scaled) later; no component starts it.
  engine::Routine loadNextAd();

  static void Bind(engine::ClassBinder<WelcomeBackPanel>& b);

 private:
  bool isActive_ = false;
  AdPanelLook look_;
};

}  // namespace game
