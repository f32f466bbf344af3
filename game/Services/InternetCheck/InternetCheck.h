#pragma once
// InternetCheck: tests the connection every `checkInterval` seconds of real time (so it works
// while the game is paused): the device's own reachability first, then the probe sites. The
// result is IsInternetReachable (false until the first check succeeds). A failed check pauses
// the game, shows the no-internet panel and stops the loop; only the panel brings it back: a
// retry press restarts the loop, and a successful probe on the panel marks the connection
// reachable and restarts the loop too, so the checker and the panel never disagree for long.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Services/InternetCheck/NoInternetPanel.h"

namespace game {

class InternetCheck : public engine::Script {
 public:
  engine::Ref<NoInternetPanel> noInternetPanel;
  float checkInterval = 5;
  int timeoutSeconds = 5;

  bool IsInternetReachable() const { return isInternetReachable_; }
  bool IsChecking() const { return checking_; }

  void OnEnable() override;
  void OnDisable() override;

  void StartChecking();
  void StopChecking();
  void HandleRetryClicked();
  // The panel's own probe got through.
  void HandleRetrySucceeded();
  void PauseGame();
  void ResumeGame();

  static void Bind(engine::ClassBinder<InternetCheck>& b);

 private:
  engine::Routine CheckLoop();
  engine::Routine CheckOnce();
  void ConnectionLost(const std::string& source);

  bool isInternetReachable_ = false;
  bool checking_ = false;
  engine::Coroutine loop_;
  engine::EventHandle retryHandle_ = 0;
  engine::EventHandle succeededHandle_ = 0;
};

}  // namespace game
