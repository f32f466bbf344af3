#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/InAppReview.h"
#include "engine/device/Network.h"
#include "game/Services/Review/GoogleInAppRatingManager.h"
#include "tests/game/servicechecks/ChecksWorld.h"

namespace {

using engine::Device;
using engine::InAppReview;
using game::GoogleInAppRatingManager;

const std::string kRequest = "[InAppReview] Request a review flow";

// Review steps take the stand-in's default delays: request 0.3 s, launch 0.5 s.
class Review : public servicechecks_test::ChecksWorld {
 protected:
  void MakeManager() {
    rating = Create("Hub")->AddComponent<GoogleInAppRatingManager>();
    Step();  // its first frame starts the preparation
  }
  static int StorePagesOpened() {
    int n = 0;
    for (const auto& u : engine::Network::openedUrls()) n += u.url == servicechecks_test::kStorePage;
    return n;
  }
  GoogleInAppRatingManager* rating = nullptr;
};

TEST_F(Review, PreparesOnItsFirstFrameAndLaunchesWithThatInfo) {
  MakeManager();
  RunFor(0.4);
  ASSERT_TRUE(rating->playReviewInfo);
  rating->RateAndReview();
  RunFor(0.6);
  EXPECT_EQ(InAppReview::launches(), 1);
  EXPECT_EQ(Count(kRequest), 1);  // no second preparation
  EXPECT_FALSE(rating->playReviewInfo);  // used once
  EXPECT_EQ(StorePagesOpened(), 0);
}

TEST_F(Review, RateBeforeThePreparationEndsStopsItAndPreparesAgain) {
  MakeManager();
  rating->RateAndReview();
  RunFor(1);
  EXPECT_EQ(Count(kRequest), 2);
  // The start-up preparation's answer (#1) was dropped: the launch uses the second request's.
  EXPECT_TRUE(Logged("[InAppReview] Launch the review flow with info #2"));
  EXPECT_EQ(InAppReview::launches(), 1);
  EXPECT_EQ(StorePagesOpened(), 0);
}

// The start-up request would succeed, the one made by RateAndReview fails: the stopped
// preparation must not slip its info in, so only the store page opens.
TEST_F(Review, TheStoppedPreparationLeavesNoInfoBehind) {
  MakeManager();
  Device::profile().review.requestError = "NetworkError";  // answers the requests asked from now on
  rating->RateAndReview();
  RunFor(1.5);
  EXPECT_EQ(StorePagesOpened(), 1);
  EXPECT_EQ(InAppReview::launches(), 0);
  EXPECT_FALSE(LoggedPart("[InAppReview] Launch"));
  EXPECT_FALSE(rating->playReviewInfo);
}

TEST_F(Review, TwoRatesInARowEachPrepareAFreshInfo) {
  MakeManager();
  RunFor(0.4);
  rating->RateAndReview();
  RunFor(0.6);
  rating->RateAndReview();
  RunFor(1);
  EXPECT_EQ(Count(kRequest), 2);
  EXPECT_EQ(InAppReview::launches(), 2);
  EXPECT_EQ(StorePagesOpened(), 0);
}

TEST_F(Review, WithoutTheStoreThePreparationIsSilentAndRatingOpensTheStorePageOnce) {
  Device::profile().review.requestError = "PlayStoreNotFound";
  MakeManager();
  RunFor(0.5);
  EXPECT_EQ(StorePagesOpened(), 0);
  rating->RateAndReview();
  RunFor(1);
  EXPECT_EQ(StorePagesOpened(), 1);
  EXPECT_EQ(InAppReview::launches(), 0);
  EXPECT_FALSE(LoggedPart("[InAppReview] Launch"));  // no launch without an info
}

TEST_F(Review, AFailedLaunchOpensTheStorePageAndDropsTheInfo) {
  Device::profile().review.launchError = "ReviewFlowFailed";
  MakeManager();
  RunFor(0.4);
  rating->RateAndReview();
  RunFor(0.6);
  EXPECT_EQ(StorePagesOpened(), 1);
  EXPECT_FALSE(rating->playReviewInfo);
}

}  // namespace
