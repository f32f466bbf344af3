/*
 * Drives the memory clean-up and the low-memory watcher through simulated frames and checks what
 * they leave behind: the recorded memory requests, the quit flag and the log. Clean-up tests call
 * the manager directly or run its coroutine on a host object, then compare the recorded order.
 * Watcher tests set the memory the device reports, create the component and stop time just before
 * and just after a five-second check, so the reading must be in place before the check that is to
 * see it.
 */
#include <gtest/gtest.h>

#include "engine/core/Memory.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "game/Services/Memory/GarbageCollectorManager.h"
#include "game/Services/Memory/MemoryWatcher.h"
#include "tests/game/servicechecks/ChecksWorld.h"

namespace {

using engine::Device;
using engine::Memory;
using Request = engine::Memory::Request;
using game::GarbageCollectorManager;
using game::MemoryWatcher;

// Collect stands on both sides of the finalizer wait, so tests compare the whole sequence: a
// missing second pass or a swapped step fails.
const std::vector<Request> kClearOrder = {Request::UnloadUnusedAssets, Request::Collect,
                                          Request::WaitForPendingFinalizers, Request::Collect};

std::vector<Request> Requests() {
  std::vector<Request> out;
  for (const auto& e : Memory::requests()) out.push_back(e.request);
  return out;
}

class Host : public engine::Script {};

class MemoryServices : public servicechecks_test::ChecksWorld {
 protected:
  MemoryWatcher* MakeWatcher(const std::string& name = "MemoryWatcher") {
    return Create(name)->AddComponent<MemoryWatcher>();
  }
  bool Quit() { return engine().quitRequested(); }
};

TEST_F(MemoryServices, ForceClearMemoryUnloadsCollectsWaitsAndCollectsAgain) {
  GarbageCollectorManager::ForceClearMemory();
  EXPECT_EQ(Requests(), kClearOrder);
}

TEST_F(MemoryServices, DelayedClearWaitsRealTimeSoAPausedGameStillClears) {
  auto* host = Create("Host")->AddComponent<Host>();
  engine::Time::SetTimeScale(0);
  host->StartCoroutine(GarbageCollectorManager::DelayedForceClearMemory(0.5f));
  // 0.45 s and then 0.1 s bracket the 0.5 s delay; with the time scale at 0, a wait on scaled time
  // would not end at all.
  RunFor(0.45);
  EXPECT_TRUE(Memory::requests().empty());
  RunFor(0.1);
  EXPECT_EQ(Requests(), kClearOrder);
  EXPECT_NEAR(Memory::requests()[0].realTime, 0.5, 1.0 / fps + 1e-9);
}

TEST_F(MemoryServices, DelayedClearStopsWithTheObjectThatRunsIt) {
  auto* host = Create("Host")->AddComponent<Host>();
  host->StartCoroutine(GarbageCollectorManager::DelayedForceClearMemory(1));
  RunFor(0.5);
  host->gameObject()->SetActive(false);
  // Reaches 1.5 s in total, past the 1 s delay, so an empty record means the coroutine was stopped
  // and not merely still waiting.
  RunFor(1);
  EXPECT_TRUE(Memory::requests().empty());
}

struct LowMemoryCase {
  double availableMB;
  const char* logged;  // none: no quit
};

class LowMemory : public MemoryServices, public testing::WithParamInterface<LowMemoryCase> {};

TEST_P(LowMemory, QuitsBelowTheThresholdInWholeMegabytes) {
  const LowMemoryCase& c = GetParam();
  Device::profile().bridge.availableMemoryMB = c.availableMB;
  MakeWatcher();
  RunFor(4.9);
  EXPECT_FALSE(Quit());  // the first check is one interval after the first frame
  RunFor(0.2);
  EXPECT_EQ(Quit(), c.logged != nullptr);
  if (c.logged) {
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_TRUE(Logged(std::string("[Firebase] ui_interaction logged:  Interaction: ") + c.logged));
  } else {
    EXPECT_FALSE(LoggedPart("Low memory detected"));
  }
}

// The third reading is about 99.999999 MB: cut to whole megabytes it is 99 and quits, while
// rounding would give 100 and keep the game open.
INSTANTIATE_TEST_SUITE_P(Readings, LowMemory,
                         testing::Values(LowMemoryCase{99, "Low memory detected: 99 MB. Closing app..."},
                                         LowMemoryCase{100, nullptr},
                                         // one byte short of 100 MB reads as 99
                                         LowMemoryCase{100 - 1.0 / 1048576, "Low memory detected: 99 MB. Closing app..."}));

TEST_F(MemoryServices, PollsOnScaledTimeOnceAnIntervalAfterItsFirstFrame) {
  Device::ChangeAt(12, {{"bridge", {{"availableMemoryMB", 50}}}});
  MakeWatcher();
  RunFor(14.9);
  EXPECT_FALSE(Quit());  // checks at 5 and 10 s read plenty; 15 s reads the drop
  RunFor(0.2);
  EXPECT_TRUE(Quit());
  EXPECT_TRUE(Logged("Low memory detected: 50 MB. Closing app..."));
}

TEST_F(MemoryServices, NoCheckWhilePaused) {
  Device::profile().bridge.availableMemoryMB = 10;
  MakeWatcher();
  // The watcher needs its first frame before the freeze, so that its interval is already running
  // when time stops.
  Step();
  engine::Time::SetTimeScale(0);
  RunFor(20);
  EXPECT_FALSE(Quit());
  engine::Time::SetTimeScale(1);
  RunFor(5.1);
  EXPECT_TRUE(Quit());
}

TEST_F(MemoryServices, AFailedReadingCountsAsPlentyOfMemory) {
  Device::profile().bridge.availableMemoryMB = 10;
  Device::profile().bridge.available = false;
  MakeWatcher();
  // Eleven seconds cover the checks at 5 and 10 s; the 10 MB set above would quit at the first one
  // if the reading succeeded.
  RunFor(11);
  EXPECT_FALSE(Quit());
  EXPECT_TRUE(Logged("Error checking memory: no platform bridge on this device"));
}

TEST_F(MemoryServices, ASecondWatcherRemovesItselfAndTheFirstKeepsPolling) {
  MemoryWatcher* first = MakeWatcher("First");
  engine::SceneManager::LoadSceneFromText("Next", R"({"objects":[]})");
  Step();
  ASSERT_TRUE(engine::Ref<MemoryWatcher>(first));  // kept across the scene load
  MemoryWatcher* second = MakeWatcher("Second");
  // Taken before the step because the component is destroyed during it; the reference then tests
  // false, where the raw pointer would dangle.
  engine::Ref<MemoryWatcher> secondRef(second);
  Step();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(MemoryWatcher::Instance.Get(), first);
  Device::profile().bridge.availableMemoryMB = 20;
  RunFor(5.1);
  EXPECT_TRUE(Quit());
  EXPECT_EQ(Count("Low memory detected: 20 MB. Closing app..."), 1);
}

}  // namespace
