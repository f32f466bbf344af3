#pragma once
// NoInternetPanel: the pausing panel shown while the connection is lost. Show fades it in on real
// time and sets the time scale to 0; the retry button raises OnClickInterentRetryBtn (which
// restarts the checker and lets the remote configuration fetch again) and runs a probe of its
// own over the same sites as the checker. A successful probe hides the panel, sets the time
// scale back to 1 and raises OnInternetRetrySucceeded, on which the checker marks the connection
// reachable and runs its loop again, so a checker that stopped meanwhile never leaves the game
// waiting with no panel to press. A failed probe locks the retry for 10 s.
//
// The panel's own object is its visibility (UIBaseState); Hide switches it off when its fade
// ends, and a Show during that fade cancels it, so a panel shown again stays visible.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/Sequence.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class NoInternetPanel : public UIBaseState {
 public:
  engine::Ref<engine::GameObject> panel;          // backdrop: its image's alpha is faded
  engine::Ref<engine::GameObject> bg;             // dialog box: its group's alpha and its scale
  engine::Ref<engine::GameObject> loadingObject;  // busy indicator while a retry probes
  engine::Ref<engine::GameObject> retryBtn;       // its click is bound to OnClickRetry in the scene
  bool isRetrying = false;

  static engine::Event<> OnClickInterentRetryBtn;
  static engine::Event<> OnInternetRetrySucceeded;

  static constexpr float kPanelAlpha = 0.95f;
  static constexpr float kShowSeconds = 0.3f;
  static constexpr float kHideSeconds = 0.5f;
  static constexpr float kProbeDelay = 1.f;
  static constexpr int kProbeTimeout = 5;
  static constexpr float kRetryLock = 10.f;

  bool IsActive() const { return isActive_; }

  using UIBaseState::Hide;
  using UIBaseState::Show;
  void Show();
  void Hide();
  void ResetUIState(bool showRetry, bool showLoading);
  void OnClickRetry();

  static void Bind(engine::ClassBinder<NoInternetPanel>& b);

 private:
  engine::Routine RetryProbe();

  bool isActive_ = false;
  engine::Sequence hideSequence_;
};

}  // namespace game
