/*
 * A review info passes from a finished request into playReviewInfo, and LaunchReview uses it up.
 * InitReview serves both the quiet preparation and the request made on demand; its flag decides
 * whether a failure opens the store page.
 */
#include "game/Services/Review/GoogleInAppRatingManager.h"

#include "game/Services/Review/StorePage.h"

namespace game {

void GoogleInAppRatingManager::Bind(engine::ClassBinder<GoogleInAppRatingManager>& b) {
  b.Method("RateAndReview", &GoogleInAppRatingManager::RateAndReview)
      .Method("DirectlyOpen", &GoogleInAppRatingManager::DirectlyOpen);
}

void GoogleInAppRatingManager::Start() { preparationRoutine = StartCoroutine(InitReview(false)); }

void GoogleInAppRatingManager::RateAndReview() { StartCoroutine(LaunchReview()); }

void GoogleInAppRatingManager::DirectlyOpen() { StorePage::Open(); }

engine::Routine GoogleInAppRatingManager::InitReview(bool force) {
  auto request = engine::InAppReview::RequestReviewFlow();
  // The raw pointer stays valid because request lives in this routine's frame throughout the wait.
  co_await engine::WaitUntil([r = request.get()] { return r->isDone(); });
  if (request->succeeded()) playReviewInfo = request->result();
  else if (force) DirectlyOpen();
}

engine::Routine GoogleInAppRatingManager::LaunchReview() {
  if (!playReviewInfo) {
    // Stopped first, so the earlier request cannot write playReviewInfo while the new one is
    // pending.
    StopCoroutine(preparationRoutine);
    preparationRoutine = {};
    co_await InitReview(true);
    if (!playReviewInfo) co_return;  // the store page has been opened
  }
  auto launch = engine::InAppReview::LaunchReviewFlow(*playReviewInfo);
  co_await engine::WaitUntil([l = launch.get()] { return l->isDone(); });
  // Cleared whether or not the launch succeeded, so the next call requests a new one.
  playReviewInfo.reset();  // good for one launch
  if (!launch->succeeded()) DirectlyOpen();
}

}  // namespace game
