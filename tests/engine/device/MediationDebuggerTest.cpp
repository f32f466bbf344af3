// The ad service's debugging screen: each opening is logged and counted.
#include <gtest/gtest.h>

#include "engine/device/AdMediation.h"
#include "tests/support/SimWorld.h"

namespace {

class MediationDebuggerTest : public testing_support::SimWorld {};

TEST_F(MediationDebuggerTest, EachOpeningIsLoggedAndCounted) {
  EXPECT_EQ(engine::AdMediation::mediationDebuggerOpenings(), 0);
  engine::AdMediation::ShowMediationDebugger();
  engine::AdMediation::ShowMediationDebugger();
  EXPECT_EQ(engine::AdMediation::mediationDebuggerOpenings(), 2);
  EXPECT_EQ(engine::Log::Count("[AdMediation] Mediation debugger shown"), 2);
}

}  // namespace
