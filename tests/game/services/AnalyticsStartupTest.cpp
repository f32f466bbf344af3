// The second analytics service starts at once, or on an iPhone after any answer to the tracking
// question.
#include <gtest/gtest.h>

#include "engine/device/DesignAnalytics.h"
#include "engine/device/Device.h"
#include "game/Services/Analytics/AnalyticsStartup.h"
#include "tests/support/SimWorld.h"

namespace services_test {
namespace {

using engine::TrackingAuthorization;

// Adds an AnalyticsStartup component to the simulated world and checks when DesignAnalytics
// becomes initialized. The platform and the tracking answer go into the device profile before the
// component is created, because its first step already acts on them.
class AnalyticsStartupTest : public testing_support::SimWorld,
                             public ::testing::WithParamInterface<TrackingAuthorization> {};

// A plain TEST_F may use this parameterized fixture as long as it doesn't call GetParam, which has
// no value here.
TEST_F(AnalyticsStartupTest, OtherPlatformsStartAtOnceWithoutAsking) {
  Create("Analytics")->AddComponent<game::AnalyticsStartup>();
  Step();
  EXPECT_TRUE(engine::DesignAnalytics::isInitialized());
  EXPECT_FALSE(Logged("[DesignAnalytics] Tracking authorization requested"));
}

TEST_P(AnalyticsStartupTest, EveryAnswerOnAnIPhoneStartsTheService) {
  engine::Device::profile().application.platform = game::AnalyticsStartup::kIPhonePlatform;
  engine::Device::profile().analytics.trackingAuthorization = GetParam();
  Create("Analytics")->AddComponent<game::AnalyticsStartup>();
  Step();
  EXPECT_TRUE(Logged("[DesignAnalytics] Tracking authorization requested"));
  // The first step only sends the request. The service waits for the answer, which arrives within
  // the next second, and even Denied or Restricted lets it start.
  EXPECT_FALSE(engine::DesignAnalytics::isInitialized());
  RunFor(1);
  EXPECT_TRUE(engine::DesignAnalytics::isInitialized());
}

INSTANTIATE_TEST_SUITE_P(Answers, AnalyticsStartupTest,
                         ::testing::Values(TrackingAuthorization::NotDetermined, TrackingAuthorization::Restricted,
                                           TrackingAuthorization::Denied, TrackingAuthorization::Authorized));

}  // namespace
}  // namespace services_test
