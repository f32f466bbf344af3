#pragma once
// The "loading ad" overlay in front of full-screen ads: it freezes the game (time scale 0) while
// an interstitial waits out its 2 s or a rewarded ad waits for its load, and gives back the time
// scale it found when its close fade ends.
//
// Open -> closing (IsActive false at once, time scale still 0 during the fade) -> closed (time
// scale restored, object off). The time scale is remembered only on the way from closed to open:
// opened again while open or closing (a quick retry), it keeps what the first opening found and
// stops the pending fade, so a second opening can never save its own 0 and leave the game frozen.
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/UI/UIBaseState.h"
#include "game/Services/Ads/AdPanelLook.h"

namespace game {

class AdLoadingPanel : public UIBaseState {
 public:
  // The panel protocol stays reachable; these panels open and close through Show() and Hide().
  using UIBaseState::Hide;
  using UIBaseState::Show;

  static constexpr float kCloseSeconds = 0.5f;

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> bg;
  float previousTimeScale = 1;

  bool IsActive() const { return isActive_; }
  void Show();
  void Hide();

  static void Bind(engine::ClassBinder<AdLoadingPanel>& b);

 private:
  bool isActive_ = false;
  AdPanelLook look_;
};

}  // namespace game
