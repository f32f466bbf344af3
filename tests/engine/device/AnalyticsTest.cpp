// Analytics, design analytics and attribution: what is sent is recorded and read back.
#include <gtest/gtest.h>

#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "engine/device/DesignAnalytics.h"
#include "engine/device/Device.h"
#include "tests/support/SimWorld.h"

using engine::Analytics;
using engine::DesignAnalytics;
using engine::ProgressionStatus;

namespace {

class AnalyticsServices : public testing_support::SimWorld {};

// The type of each value in the call decides what is stored: 3 and 4LL become 64-bit integers,
// 0.25 a double, and "2" stays text although it looks like a number.
TEST_F(AnalyticsServices, EventsKeepTheirParametersTypedAndInOrder) {
  Analytics::LogEvent("level_checkpoint", {{"level_num", 3}, {"checkpoint_num", "2"}, {"status", "start"}});
  Analytics::LogEvent("ad_impression", {{"value", 0.25}, {"currency", "USD"}});
  Analytics::LogEvent("level_checkpoint", {{"level_num", 4LL}});
  ASSERT_EQ(Analytics::events().size(), 3u);
  const auto& first = Analytics::events()[0];
  ASSERT_EQ(first.parameters.size(), 3u);
  EXPECT_EQ(first.parameters[0].name, "level_num");
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(first.parameters[0].value));
  EXPECT_TRUE(std::holds_alternative<std::string>(first.Find("checkpoint_num")->value)) << "a text stays a text";
  EXPECT_TRUE(std::holds_alternative<double>(Analytics::events()[1].parameters[0].value));
  EXPECT_EQ(Analytics::Count("level_checkpoint"), 2);
  // Last gives the newest event of that name, so the value is 4 from the third call and not 3 from
  // the first. An unknown name gives null.
  EXPECT_EQ(std::get<std::int64_t>(Analytics::Last("level_checkpoint")->parameters[0].value), 4);
  // The quotes in the description keep the text "2" apart from the number 3.
  EXPECT_EQ(Analytics::Describe(first), "level_checkpoint {level_num: 3, checkpoint_num: \"2\", status: \"start\"}");
  EXPECT_EQ(Analytics::Last("missing"), nullptr);
}

TEST_F(AnalyticsServices, TheDependencyCheckAnswersAfterTheProfilesDelayWithItsError) {
  // The first value is the delay in seconds, the second the error text handed to the callback.
  engine::Device::profile().analytics = {0.5, "DependencyMissing"};
  // An optional tells "no answer yet" from an answer with empty text.
  std::optional<std::string> answer;
  Analytics::CheckDependencies([&](const std::string& e) { answer = e; });
  RunFor(0.45);
  EXPECT_FALSE(answer);
  RunFor(0.1);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, "DependencyMissing");
}

// A progression event is counted under its status and parts joined with colons, so Start with
// "Level_2" and an objective becomes "Start:Level_2:_Objective_1_PushCage". Parts that are left
// out add no trailing colon. A design event is counted under its name as given.
TEST_F(AnalyticsServices, ProgressionAndDesignEventsAreKeyedByStatusAndParts) {
  DesignAnalytics::AddProgressionEvent(ProgressionStatus::Start, "Level_2", "_Objective_1_PushCage");
  DesignAnalytics::AddProgressionEvent(ProgressionStatus::Complete, "Level_2");
  DesignAnalytics::AddDesignEvent("SceneLoadTime:MainMenu", 1.25);
  DesignAnalytics::AddDesignEvent("PAD_Status:CustomOnDemand:Completed");
  EXPECT_EQ(DesignAnalytics::Count("Start:Level_2:_Objective_1_PushCage"), 1);
  EXPECT_EQ(DesignAnalytics::Count("Complete:Level_2"), 1);
  EXPECT_EQ(DesignAnalytics::Count("SceneLoadTime:MainMenu"), 1);
  ASSERT_EQ(DesignAnalytics::events().size(), 4u);
  EXPECT_DOUBLE_EQ(*DesignAnalytics::events()[2].value, 1.25);
  // A design event sent without a value keeps it unset, which differs from a value of 0.
  EXPECT_FALSE(DesignAnalytics::events()[3].value);
  // Nothing initialized the service in this test. The events are recorded all the same, and the
  // log marks them.
  EXPECT_TRUE(LoggedPart("(before initialization)"));
}

TEST_F(AnalyticsServices, AdRevenueRecordsKeepEveryField) {
  // The values go in by position, so their order matters: "NetA" is read back as network,
  // "rewarded" as unit and 1 as impressions.
  engine::Attribution::TrackAdRevenue(
      {engine::Attribution::kSourceAdNetwork, 0.01, "USD", "NetA", "rewarded", "", 1, 0});
  ASSERT_EQ(engine::Attribution::records().size(), 1u);
  const auto& r = engine::Attribution::records()[0];
  EXPECT_EQ(r.source, engine::Attribution::kSourceAdNetwork);
  EXPECT_EQ(r.network, "NetA");
  EXPECT_EQ(r.unit, "rewarded");
  EXPECT_EQ(r.impressions, 1);
}

}  // namespace
