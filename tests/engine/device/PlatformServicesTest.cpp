// The bridge to the system, the main-thread dispatcher, application services and device facts.
#include <gtest/gtest.h>

#include "engine/device/AndroidBridge.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceError.h"
#include "engine/device/MainThreadDispatcher.h"
#include "engine/device/SystemInfo.h"
#include "tests/support/SimWorld.h"

using engine::AndroidBridge;
using engine::Device;
using engine::Json;

namespace {

// Checks that the platform services read their answers from the current device profile, and that
// work handed to the main-thread dispatcher waits for a frame. Most tests set profile fields
// directly and call a service straight after, with no frame between, so the services must see an
// edit at once. The timeline and dispatcher tests advance time, because their effects happen
// inside frames.
class PlatformServices : public testing_support::SimWorld {};

TEST_F(PlatformServices, AvailableMemoryIsReadInBytesAndCountedInWholeMegabytes) {
  struct Case {
    double mb;
    long long wholeMB;
  };
  // The second case is one byte short of 100 MB, 104857599 bytes, and must count as 99: megabytes
  // are cut down, not rounded.
  for (Case c : {Case{100, 100}, Case{(100.0 * 1048576 - 1) / 1048576, 99}, Case{99, 99}, Case{0, 0}}) {
    Device::profile().bridge.availableMemoryMB = c.mb;
    EXPECT_EQ(AndroidBridge::GetAvailableMemoryMB(), c.wholeMB) << c.mb;
  }
  Device::profile().bridge.availableMemoryMB = 1;
  EXPECT_EQ(AndroidBridge::GetAvailableMemoryBytes(), 1048576);
}

TEST_F(PlatformServices, TheBridgeFailsWhenMissingOrWhenTheProfileSaysSo) {
  Device::profile().bridge.versionCode = 42;
  EXPECT_EQ(AndroidBridge::GetVersionCode(), 42);
  // The error wins over the version number 42 that is still set above.
  Device::profile().bridge.versionCodeError = "package not found";
  try {
    AndroidBridge::GetVersionCode();
    FAIL();
  } catch (const engine::DeviceError& e) {
    EXPECT_STREQ(e.what(), "package not found");
  }
  // An error set for the version code does not spread to other calls; a bridge that is unavailable
  // also fails the memory call.
  EXPECT_NO_THROW(AndroidBridge::GetAvailableMemoryMB());
  Device::profile().bridge.available = false;
  EXPECT_THROW(AndroidBridge::GetAvailableMemoryMB(), engine::DeviceError);
}

TEST_F(PlatformServices, MemoryFollowsTheTimeline) {
  Device::profile().bridge.availableMemoryMB = 800;
  Device::ChangeAt(5, Json::parse(R"({"bridge": {"availableMemoryMB": 80}})"));
  RunFor(4.9);
  // About 4.9 s have passed, just before the change at 5; the next 0.2 s carry the clock past it.
  EXPECT_EQ(AndroidBridge::GetAvailableMemoryMB(), 800);
  RunFor(0.2);
  EXPECT_EQ(AndroidBridge::GetAvailableMemoryMB(), 80);
}

TEST_F(PlatformServices, DispatchedWorkRunsInTheNextFrameInOrderAndOneFailureSparesTheRest) {
  std::vector<int> order;
  engine::MainThreadDispatcher::Enqueue([&] { order.push_back(1); });
  // Placed between two good items, so the 3 in the list shows that the rest of the queue survives
  // the exception, which is logged as one error.
  engine::MainThreadDispatcher::Enqueue([] { throw std::runtime_error("bad work"); });
  engine::MainThreadDispatcher::Enqueue([&] {
    order.push_back(3);
    // Work queued by running work must wait for the following frame, so 4 is missing after the
    // first Step and present after the second.
    engine::MainThreadDispatcher::Enqueue([&] { order.push_back(4); });
  });
  EXPECT_TRUE(order.empty());
  Step();
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_EQ(Errors(), 1);
  Step();
  EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(engine::MainThreadDispatcher::pending(), 0);
}

TEST_F(PlatformServices, ApplicationServicesAnswerFromTheProfileAndQuitEndsTheRunWithItsCode) {
  Device::profile().application.debugBuild = true;
  Device::profile().application.version = "2.3.1";
  EXPECT_TRUE(engine::Application::isDebugBuild());
  EXPECT_EQ(engine::Application::version(), "2.3.1");
  EXPECT_EQ(engine::Application::persistentDataPath(), "");
  engine::Application::SetPersistentDataPath("/data/twofold");
  EXPECT_EQ(engine::Application::persistentDataPath(), "/data/twofold");
  engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
  EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::kNeverSleep);
  Device::profile().network.reachability = engine::NetworkReachability::ViaCarrier;
  EXPECT_EQ(engine::Application::internetReachability(), engine::NetworkReachability::ViaCarrier);
  // Quit records the request and its code and then returns, so the test can go on to read both.
  engine::Application::Quit(3);
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(engine().quitCode(), 3);
}

TEST_F(PlatformServices, DeviceFactsComeFromTheProfile) {
  // The values are given by position: model, memory in MB, graphics device, processor. Reordering
  // the fields of the profile's hardware struct would break this line.
  Device::profile().hardware = {"oppo a53", 3000, "Sim GPU", "Sim CPU"};
  EXPECT_EQ(engine::SystemInfo::deviceModel(), "oppo a53");
  EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 3000);
  EXPECT_EQ(engine::SystemInfo::graphicsDeviceName(), "Sim GPU");
  EXPECT_EQ(engine::SystemInfo::processorType(), "Sim CPU");
  EXPECT_TRUE(Logged("[SystemInfo] System memory: 3000 MB"));
}

}  // namespace
