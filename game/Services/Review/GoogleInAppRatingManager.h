#pragma once
// GoogleInAppRatingManager: lets the user rate the game through the store's in-app review flow.
// It prepares a review info on its first frame (a failure then is silent) so that a later
// RateAndReview can launch at once. A review info is good for one launch: RateAndReview without
// one stops the start-up preparation and prepares again, and any failure on that road, or of the
// launch, opens the game's store page instead.
#include <optional>

#include "engine/core/Component.h"
#include "engine/device/InAppReview.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class GoogleInAppRatingManager : public engine::Script {
 public:
  std::optional<engine::InAppReview::Info> playReviewInfo;
  engine::Coroutine preparationRoutine;

  void Start() override;
  void RateAndReview();
  void DirectlyOpen();

  engine::Routine InitReview(bool force);
  engine::Routine LaunchReview();

  static void Bind(engine::ClassBinder<GoogleInAppRatingManager>& b);
};

}  // namespace game
