/*
 * Keeps a connection flag up to date with a repeating coroutine. Each round asks the device first,
 * which costs no request, and then the probe sites. A failure goes through ConnectionLost, which
 * opens the panel and ends the loop, and the panel's two static events start it again. The
 * checking_ flag is shared by all of these and keeps a second loop from starting.
 */
#include "game/Services/InternetCheck/InternetCheck.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "game/Services/InternetCheck/InternetProbe.h"

namespace game {

using engine::Log;

void InternetCheck::Bind(engine::ClassBinder<InternetCheck>& b) {
  b.Field("noInternetPanel", &InternetCheck::noInternetPanel)
      .Field("checkInterval", &InternetCheck::checkInterval)
      .Field("timeoutSeconds", &InternetCheck::timeoutSeconds);
}

void InternetCheck::OnEnable() {
  engine::Ref<InternetCheck> self(this);
  retryHandle_ = NoInternetPanel::OnClickInterentRetryBtn.Subscribe([self] {
    if (self) self->HandleRetryClicked();
  });
  succeededHandle_ = NoInternetPanel::OnInternetRetrySucceeded.Subscribe([self] {
    if (self) self->HandleRetrySucceeded();
  });
  StartChecking();
}

void InternetCheck::OnDisable() {
  // The events are static and outlive this component, so the subscriptions have to be taken back
  // here.
  NoInternetPanel::OnClickInterentRetryBtn.Unsubscribe(retryHandle_);
  NoInternetPanel::OnInternetRetrySucceeded.Unsubscribe(succeededHandle_);
  StopChecking();
}

void InternetCheck::StartChecking() {
  if (checking_) return;
  checking_ = true;
  loop_ = StartCoroutine(CheckLoop());
}

void InternetCheck::StopChecking() {
  // Cleared even though the coroutine is stopped as well: ConnectionLost calls this from inside
  // the loop, and CheckLoop reads the flag once CheckOnce returns.
  checking_ = false;
  StopCoroutine(loop_);
  loop_ = {};
}

void InternetCheck::HandleRetryClicked() {
  Log::Info("Retry clicked → restarting internet checks.");
  StartChecking();
}

void InternetCheck::HandleRetrySucceeded() {
  if (!isInternetReachable_) Log::Info("Internet reconnected.");
  // Takes over the panel's result at once, without waiting for the loop's own next check.
  isInternetReachable_ = true;
  StartChecking();
}

void InternetCheck::PauseGame() {
  if (engine::Time::timeScale() > 0) engine::Time::SetTimeScale(0);
}

void InternetCheck::ResumeGame() {
  // Resuming always sets 1, whatever the scale was before the pause.
  if (engine::Time::timeScale() == 0) engine::Time::SetTimeScale(1);
}

engine::Routine InternetCheck::CheckLoop() {
  for (;;) {
    co_await CheckOnce();
    if (!checking_) co_return;  // the connection was lost: only the panel restarts the loop
    // The wait starts when a check ends, so with an interval of 5 and a check of 2 seconds, checks
    // begin 7 seconds apart.
    co_await engine::WaitForSecondsRealtime(checkInterval);
  }
}

engine::Routine InternetCheck::CheckOnce() {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    ConnectionLost("local check");
    co_return;
  }
  std::string answered;
  co_await InternetProbe::PingSites(timeoutSeconds, answered);
  if (answered.empty()) {
    ConnectionLost("remote check");
    co_return;
  }
  if (!isInternetReachable_) Log::Info("Internet reconnected.");
  isInternetReachable_ = true;
}

void InternetCheck::ConnectionLost(const std::string& source) {
  // Logs and pauses only on the change from reachable to lost. When the flag was already false, as
  // at the first check, the pause comes from the panel's Show.
  if (isInternetReachable_) {
    Log::Warning("Internet lost (" + source + ").");
    if (engine::Time::timeScale() > 0) engine::Time::SetTimeScale(0);
  }
  isInternetReachable_ = false;
  if (NoInternetPanel* p = noInternetPanel.Get()) {
    if (!p->gameObject()->activeSelf()) p->gameObject()->SetActive(true);
    if (!p->IsActive()) p->Show();
  }
  StopChecking();
}

}  // namespace game
