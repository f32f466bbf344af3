// The second analytics service's tracking-authorization question: answered from the profile
// after its delay, never inside the call.
#include <gtest/gtest.h>

#include <optional>

#include "engine/device/DesignAnalytics.h"
#include "engine/device/Device.h"
#include "engine/device/InputError.h"
#include "tests/support/SimWorld.h"

namespace {

using engine::TrackingAuthorization;

class TrackingAuthorizationTest : public testing_support::SimWorld {};

TEST_F(TrackingAuthorizationTest, AnswerComesAfterTheDelayWithTheProfilesAnswer) {
  engine::Device::Change({{"analytics", {{"trackingAuthorization", "Denied"}, {"trackingDelay", 0.5}}}});
  // Stays empty until the callback runs, which keeps "not answered yet" apart from an answer of
  // any value.
  std::optional<TrackingAuthorization> answer;
  engine::DesignAnalytics::RequestTrackingAuthorization([&](TrackingAuthorization a) { answer = a; });
  EXPECT_FALSE(answer);
  // The first 0.45 s falls short of the 0.5 s delay and the next 0.1 s brings the total to 0.55 s,
  // so neither check sits on the exact frame where the answer is due.
  RunFor(0.45);
  EXPECT_FALSE(answer);
  RunFor(0.1);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, TrackingAuthorization::Denied);
  EXPECT_TRUE(Logged("[DesignAnalytics] Tracking authorization -> Denied"));
}

TEST_F(TrackingAuthorizationTest, UnknownAnswerInAProfileIsRejected) {
  EXPECT_THROW(engine::Device::Change({{"analytics", {{"trackingAuthorization", "Maybe"}}}}), engine::InputError);
  // A rejected change must leave the profile as it was, here still at Authorized.
  EXPECT_EQ(engine::Device::profile().analytics.trackingAuthorization, TrackingAuthorization::Authorized);
}

}  // namespace
