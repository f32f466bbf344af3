// The analytics funnel's events, parameters and log lines, and the ad-revenue reports.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "engine/device/AdMediation.h"
#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "engine/device/MainThreadDispatcher.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Services/Analytics/UtilitiesAdRevenue.h"
#include "tests/support/SimWorld.h"

namespace services_test {
namespace {

using engine::Analytics;
using game::FirebaseFunnel;

// Checks what the game reports to analytics and attribution by reading back the events, records
// and log lines they keep. The funnel part is a table: each case holds a call and the event,
// parameters and log line expected from it, and one parameterized test runs them all. The
// ad-revenue part calls the handlers directly. HandleAdRevenue only queues its work, so those
// tests need a Step before anything can be read, while RecordAdMobAdRevenue writes its record at
// once.
struct Param {
  std::string name;
  Analytics::Value value;
};

// The call is kept as a function because the table is built when the tests are registered, before
// a world exists. It must run inside the test body to reach that test's services.
struct FunnelCase {
  std::string label;
  std::function<void()> send;
  std::string event;
  std::vector<Param> params;
  std::string log;
};

// The expected values carry exact types, since two variants are equal only if they hold the same
// alternative. The checkpoint shows the difference: Task_Step sends it as the text "2",
// Level_Revive as the integer 2, and swapping the types would fail the test.
std::vector<FunnelCase> Cases() {
  using I = std::int64_t;
  using S = std::string;
  return {
      {"ftue", [] { FirebaseFunnel::Ftue_Step(0, "ShowJoystick", game::Ftue_step_status::complete); }, "ftue_step",
       {{"step_num", I{0}}, {"step_name", S("ShowJoystick")}, {"status", S("complete")}},
       "[Firebase] ftue_step logged: StepNum: 0,Step Name: ShowJoystick , Status: complete"},
      {"task", [] { FirebaseFunnel::Task_Step(4, "2", game::Quest_Task_status::start); }, "level_checkpoint",
       {{"level_num", I{4}}, {"checkpoint_num", S("2")}, {"status", S("start")}},
       "[Firebase] level_checkpoint logged: Level : 4, Task number: 2 , Status: start"},
      {"start", [] { FirebaseFunnel::Level_Start(3, 2); }, "level_start",
       {{"level_num", I{3}}, {"ab_test_variant", I{2}}}, "[Firebase] level_start logged: Level Num: 3, Variant Num: 2"},
      {"complete", [] { FirebaseFunnel::Level_Complete(5, 1); }, "level_complete",
       {{"level_num", I{5}}, {"ab_test_variant", I{1}}},
       "[Firebase] level_complete logged: Level Num: 5, Variant Num: 1"},
      {"restart", [] { FirebaseFunnel::Level_Restart(1, 0); }, "level_restart",
       {{"level_num", I{1}}, {"ab_test_variant", I{0}}},
       "[Firebase] level_restart logged: Level Num: 1, Variant Num: 0"},
      {"fail", [] { FirebaseFunnel::Level_Fail(12, 3); }, "level_fail", {{"level_num", I{12}}, {"ab_test_variant", I{3}}},
       "[Firebase] level_fail logged: Level Num: 12, Variant Num: 3"},
      {"revive", [] { FirebaseFunnel::Level_Revive(7, 2, 1); }, "level_revive",
       {{"level_num", I{7}}, {"checkpoint_num", I{2}}, {"ab_test_variant", I{1}}},
       "[Firebase] level_revive logged: Level Num: 7,CheckPoint Num : 2, Variant Num: 1"},
      {"ui", [] { FirebaseFunnel::Ui_Interaction("Level_3_Objective_1_Lever"); }, "ui_interaction",
       {{"interaction_name", S("Level_3_Objective_1_Lever")}},
       "[Firebase] ui_interaction logged:  Interaction: Level_3_Objective_1_Lever"},
  };
}

class FunnelTest : public testing_support::SimWorld, public ::testing::WithParamInterface<FunnelCase> {};

TEST_P(FunnelTest, SendsOneEventWithTypedParametersInOrderAndLogsIt) {
  const FunnelCase& c = GetParam();
  c.send();
  ASSERT_EQ(Analytics::events().size(), 1u);
  const auto& e = Analytics::events()[0];
  EXPECT_EQ(e.name, c.event);
  // The size check has to stop the test on a mismatch, because the loop indexes both lists
  // together. Comparing by index also makes the order of the parameters part of the expectation.
  ASSERT_EQ(e.parameters.size(), c.params.size());
  for (size_t i = 0; i < c.params.size(); ++i) {
    EXPECT_EQ(e.parameters[i].name, c.params[i].name);
    EXPECT_EQ(e.parameters[i].value, c.params[i].value) << c.params[i].name;
  }
  EXPECT_TRUE(Logged(c.log)) << c.log;
}

// The label becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Events, FunnelTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------- ad revenue

class AdRevenueTest : public testing_support::SimWorld {
 protected:
  static engine::AdInfo Info(std::string network, std::string placement, double revenue) {
    engine::AdInfo info;
    info.networkName = std::move(network);
    info.placement = std::move(placement);
    info.revenue = revenue;
    return info;
  }
};

// One call feeds two services, but neither has anything until the next step runs the queued work.
// The analytics event and the attribution record must then carry the same network, placement and
// revenue.
TEST_F(AdRevenueTest, RevenueIsSentOnTheNextMainThreadTurnAnalyticsFirst) {
  engine::AdInfo info = Info("NetA", "LevelFailRevive", 0.013);
  game::UtilitiesAdRevenue::HandleAdRevenue("unit-1", &info);
  EXPECT_TRUE(Logged("Ad revenue event queued."));
  EXPECT_TRUE(Analytics::events().empty());
  EXPECT_TRUE(engine::Attribution::records().empty());
  Step();
  ASSERT_EQ(Analytics::events().size(), 1u);
  const auto& e = Analytics::events()[0];
  EXPECT_EQ(e.name, "ad_impression");
  std::vector<std::string> names;
  for (auto& p : e.parameters) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
  EXPECT_EQ(std::get<std::string>(e.Find("ad_source")->value), "NetA");
  EXPECT_EQ(std::get<std::string>(e.Find("ad_unit_name")->value), "unit-1");
  // The ad_format parameter carries the placement, not a format such as rewarded or banner.
  EXPECT_EQ(std::get<std::string>(e.Find("ad_format")->value), "LevelFailRevive");
  EXPECT_DOUBLE_EQ(std::get<double>(e.Find("value")->value), 0.013);
  EXPECT_EQ(std::get<std::string>(e.Find("currency")->value), "USD");
  ASSERT_EQ(engine::Attribution::records().size(), 1u);
  const auto& r = engine::Attribution::records()[0];
  EXPECT_EQ(r.source, engine::Attribution::kSourceMediation);
  EXPECT_EQ(r.network, "NetA");
  EXPECT_EQ(r.placement, "LevelFailRevive");
  EXPECT_DOUBLE_EQ(r.revenue, 0.013);
  EXPECT_EQ(r.currency, "USD");
  // Both may be sent within one frame and share a time, so the check allows equal times and rules
  // out only an attribution record that came first.
  EXPECT_LE(e.time, r.time);
}

// Empty strings are replaced before sending. Since ad_format is filled from the placement, an
// empty placement turns it into "Unknown" as well.
TEST_F(AdRevenueTest, MissingNetworkAndPlacementReadUnknownInBothRecords) {
  engine::AdInfo info = Info("", "", 0.5);
  game::Utilities::HandleAdRevenue("unit-2", &info);  // the gameplay helpers carry them too
  Step();
  const auto* e = Analytics::Last("ad_impression");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::get<std::string>(e->Find("ad_source")->value), "Unknown");
  EXPECT_EQ(std::get<std::string>(e->Find("ad_format")->value), "Unknown");
  ASSERT_EQ(engine::Attribution::records().size(), 1u);
  EXPECT_EQ(engine::Attribution::records()[0].network, "Unknown");
  EXPECT_EQ(engine::Attribution::records()[0].placement, "Unknown");
}

TEST_F(AdRevenueTest, WithoutAdInfoNothingIsQueued) {
  game::UtilitiesAdRevenue::HandleAdRevenue("unit-3", nullptr);
  Step(2);
  // After two steps a queued entry would already have run and the count would be 0 anyway. The
  // absent log line below is what shows that nothing was queued.
  EXPECT_EQ(engine::MainThreadDispatcher::pending(), 0);
  EXPECT_TRUE(Analytics::events().empty());
  EXPECT_FALSE(Logged("Ad revenue event queued."));
}

TEST_F(AdRevenueTest, SeveralImpressionsInOneFrameKeepTheirOrder) {
  for (int i = 0; i < 3; ++i) {
    // This record is gone at the end of each turn of the loop, before Step runs the queue, so the
    // handler has to keep its own copy of the data. The first one has a revenue of 0 and is still
    // reported.
    engine::AdInfo info = Info("Net" + std::to_string(i), "P", i);
    game::UtilitiesAdRevenue::HandleAdRevenue("unit", &info);
  }
  Step();
  ASSERT_EQ(Analytics::events().size(), 3u);
  ASSERT_EQ(engine::Attribution::records().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(std::get<std::string>(Analytics::events()[i].Find("ad_source")->value), "Net" + std::to_string(i));
    EXPECT_EQ(engine::Attribution::records()[i].network, "Net" + std::to_string(i));
  }
}

TEST_F(AdRevenueTest, SingleNetworkRecordCountsOneImpression) {
  // No Step follows, because this call writes the attribution record directly. The banner text
  // ends up in the record's unit field.
  game::UtilitiesAdRevenue::RecordAdMobAdRevenue(0.2, "banner", "USD");
  ASSERT_EQ(engine::Attribution::records().size(), 1u);
  const auto& r = engine::Attribution::records()[0];
  EXPECT_EQ(r.source, engine::Attribution::kSourceAdNetwork);
  EXPECT_EQ(r.impressions, 1);
  EXPECT_EQ(r.unit, "banner");
}

}  // namespace
}  // namespace services_test
