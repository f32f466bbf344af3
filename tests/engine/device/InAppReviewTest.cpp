// The in-app review flow.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/InAppReview.h"
#include "tests/support/SimWorld.h"

using engine::Device;
using engine::InAppReview;

namespace {

// Checks the two steps of a review: a request yields an info, and a launch uses that info up. Each
// step is an operation that finishes in a later frame, so the tests call Wait before reading its
// result or error.
class Review : public testing_support::SimWorld {
 protected:
  template <class Op>
  void Wait(const Op& op) {
    ASSERT_TRUE(RunUntil([&] { return op->isDone(); }, 5));
  }
};

TEST_F(Review, AnInfoIsGoodForOneLaunch) {
  auto request = InAppReview::RequestReviewFlow();
  Wait(request);
  ASSERT_TRUE(request->succeeded());
  auto launch = InAppReview::LaunchReviewFlow(request->result());
  Wait(launch);
  EXPECT_TRUE(launch->succeeded());
  EXPECT_EQ(InAppReview::launches(), 1);
  // The info was spent by the first launch, so reusing it fails and leaves the count at 1.
  auto again = InAppReview::LaunchReviewFlow(request->result());
  Wait(again);
  EXPECT_EQ(again->error(), "InvalidRequest");
  EXPECT_EQ(InAppReview::launches(), 1);
}

TEST_F(Review, TheProfileCanFailEitherStepWithAnErrorName) {
  Device::profile().review.requestError = "StoreNotFound";
  auto request = InAppReview::RequestReviewFlow();
  Wait(request);
  EXPECT_EQ(request->error(), "StoreNotFound");

  // The first error must be cleared, or the request would fail again and the launch would never be
  // reached.
  Device::profile().review.requestError.clear();
  Device::profile().review.launchError = "InternalError";
  auto ok = InAppReview::RequestReviewFlow();
  Wait(ok);
  auto launch = InAppReview::LaunchReviewFlow(ok->result());
  Wait(launch);
  EXPECT_EQ(launch->error(), "InternalError");
  EXPECT_EQ(InAppReview::launches(), 0);
}

}  // namespace
