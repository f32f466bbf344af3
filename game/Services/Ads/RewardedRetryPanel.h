#pragma once
// Offered when a rewarded ad did not arrive within 10 s: Retry repeats the last rewarded request
// (its placement and reward), Cancel drops it. Does not touch the time scale.
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/UI/UIBaseState.h"
#include "game/Services/Ads/AdPanelLook.h"

namespace game {

class RewardedRetryPanel : public UIBaseState {
 public:
  // The panel protocol stays reachable; these panels open and close through Show() and Hide().
  using UIBaseState::Hide;
  using UIBaseState::Show;

  static constexpr float kCloseSeconds = 0.3f;

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> bg;

  void OnEnable() override;
  void OnDisable() override;

  bool IsOpen() const { return look_.isOpen(); }
  void Show();
  void Hide();
  void OnClickRetry();
  void OnClickCancel();

  static void Bind(engine::ClassBinder<RewardedRetryPanel>& b);

 private:
  AdPanelLook look_;
};

}  // namespace game
