/*
 * Checks the list of memory requests the engine keeps: their order, the time of each and the
 * matching log lines. Each test expects its own fresh list.
 */
#include <gtest/gtest.h>

#include "engine/core/Memory.h"
#include "tests/support/SimWorld.h"

namespace {

using engine::Memory;
using Request = engine::Memory::Request;

class MemoryRequests : public testing_support::SimWorld {};

TEST_F(MemoryRequests, AreRecordedInOrderWithTheirRealTimeAndLogged) {
  RunFor(1.0);
  Memory::UnloadUnusedAssets();
  Memory::Collect();
  Memory::WaitForPendingFinalizers();
  const auto& r = Memory::requests();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].request, Request::UnloadUnusedAssets);
  EXPECT_EQ(r[1].request, Request::Collect);
  EXPECT_EQ(r[2].request, Request::WaitForPendingFinalizers);
  // The time may be off by one frame, because one second is run as whole frames.
  EXPECT_NEAR(r[0].realTime, 1.0, 1.0 / fps);
  EXPECT_TRUE(Logged("[Memory] Unload unused assets"));
  EXPECT_TRUE(Logged("[Memory] Collect garbage"));
  EXPECT_TRUE(Logged("[Memory] Wait for pending finalizers"));
}

// Fails if requests made by an earlier test in the same process are still listed.
TEST_F(MemoryRequests, StartEmptyInEachRun) { EXPECT_TRUE(Memory::requests().empty()); }

}  // namespace
