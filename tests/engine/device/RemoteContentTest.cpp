// Addressable content: sizes, dependency downloads, scene loads held back, handles, failures.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/device/RemoteContent.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SimWorld.h"

using engine::Device;
using engine::Json;
using engine::LoadSceneMode;
using engine::RemoteContent;

namespace {

// The project's first scene is a plain content scene every checkout has.
constexpr const char* kScene = "Boot";

// Checks downloads and scene loads of remote content, which run as operations behind counted
// handles. The constructor describes two downloads in the profile, one that succeeds and one that
// fails partway. Tests start an operation, run frames through Wait or RunFor, and then read its
// result, error or progress. A handle stays live until it is released or, for a loaded scene,
// until that scene is unloaded, so tests that check the live count must account for each handle
// they opened.
class Content : public testing_support::SimWorld {
 protected:
  Content() {
    auto& keys = Device::profile().content.keys;
    keys["Season2"].sizeBytes = 5000;
    keys["Season2"].downloadSeconds = 2;
    keys["Broken"].sizeBytes = 10;
    keys["Broken"].downloadSeconds = 1;
    keys["Broken"].downloadError = "Response code 404: the bundle is missing";
    // A fraction of the download, not a time: with a duration of 1 s it fails after half a second.
    keys["Broken"].failAt = 0.5;
  }
  template <class Op>
  void Wait(const Op& op, double max = 10) {
    ASSERT_TRUE(RunUntil([&] { return op->isDone(); }, max));
  }
};

TEST_F(Content, ADownloadAdvancesWithTimeAndLeavesNothingToDownloadUntilTheCacheIsCleared) {
  auto size = RemoteContent::GetDownloadSize("Season2");
  Wait(size);
  EXPECT_EQ(size->result(), 5000);
  RemoteContent::Release(size);

  auto download = RemoteContent::DownloadDependencies("Season2");
  RunFor(1);
  // One second of a two-second download is half. A frame adds 1/120, about 0.008, so the tolerance
  // allows for two frames.
  EXPECT_NEAR(download->progress(), 0.5, 0.02);
  EXPECT_FALSE(download->isDone());
  Wait(download);
  EXPECT_TRUE(download->succeeded());
  RemoteContent::Release(download);

  auto again = RemoteContent::GetDownloadSize("Season2");
  Wait(again);
  // A finished download is cached, so nothing remains to fetch; clearing the cache brings back the
  // full 5000 bytes.
  EXPECT_EQ(again->result(), 0);
  RemoteContent::Release(again);
  EXPECT_TRUE(RemoteContent::ClearCache());
  auto cleared = RemoteContent::GetDownloadSize("Season2");
  Wait(cleared);
  EXPECT_EQ(cleared->result(), 5000);
  RemoteContent::Release(cleared);
  EXPECT_EQ(RemoteContent::liveHandles(), 0);
}

TEST_F(Content, ADownloadStandsStillWhileOfflineAndFailsWithTheProfilesText) {
  auto download = RemoteContent::DownloadDependencies("Season2");
  Device::profile().network.reachability = engine::NetworkReachability::NotReachable;
  // Longer than the whole 2 s download, so it would have finished if time spent offline counted.
  RunFor(3);
  EXPECT_FALSE(download->isDone());
  Device::profile().network.reachability = engine::NetworkReachability::ViaLocalNetwork;
  // Three seconds cover the full download even if no progress was made before the drop.
  Wait(download, 3);
  EXPECT_TRUE(download->succeeded());

  auto broken = RemoteContent::DownloadDependencies("Broken");
  Wait(broken);
  EXPECT_EQ(broken->error(), "Response code 404: the bundle is missing");
  // Progress stays where the failure struck instead of jumping to 1.
  EXPECT_NEAR(broken->progress(), 0.5, 0.05);
}

TEST_F(Content, ASceneHeldBackStopsAtNinetyPercentUntilActivated) {
  // The last argument turns off activation on load: the operation is done and successful at 0.9,
  // but no scene exists until ActivateAsync.
  auto load = RemoteContent::LoadScene(kScene, LoadSceneMode::Single, false);
  Wait(load);
  ASSERT_TRUE(load->succeeded()) << load->error();
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  RunFor(1);
  EXPECT_EQ(load->scene(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetSceneByName(kScene), nullptr) << "held back";

  auto activation = load->ActivateAsync();
  // A second call returns the operation already running, so activation cannot start twice.
  EXPECT_EQ(load->ActivateAsync(), activation);
  Wait(activation);
  EXPECT_TRUE(activation->succeeded());
  ASSERT_NE(load->scene(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), kScene);
}

TEST_F(Content, ASceneLoadedAtOnceIsActiveWhenDoneAndItsHandleGoesWithTheScene) {
  auto load = RemoteContent::LoadScene(kScene, LoadSceneMode::Additive, true);
  Wait(load);
  ASSERT_NE(load->scene(), nullptr);
  // The handle is never released by hand here; unloading the scene below must end it.
  EXPECT_EQ(RemoteContent::liveHandles(), 1);
  auto unload = engine::SceneManager::UnloadSceneAsync(load->scene());
  Step();
  EXPECT_FALSE(load->IsValid());
  EXPECT_EQ(RemoteContent::liveHandles(), 0);
}

TEST_F(Content, LoadFailuresCarryTheProfilesTextOrSayTheKeyIsInvalid) {
  Device::profile().content.keys["Menu"].loadError = "Unable to load asset bundle from the cache";
  auto menu = RemoteContent::LoadScene("Menu", LoadSceneMode::Single, false);
  auto unknown = RemoteContent::LoadScene("NoSuchScene", LoadSceneMode::Single, false);
  Wait(menu);
  Wait(unknown);
  EXPECT_EQ(menu->error(), "Unable to load asset bundle from the cache");
  EXPECT_NE(unknown->error().find("Invalid key"), std::string::npos);
  EXPECT_EQ(unknown->error().find("404"), std::string::npos);
  auto activation = unknown->ActivateAsync();
  // No frame runs before this check: activating a failed load returns an operation that has
  // already ended in failure.
  EXPECT_TRUE(activation->isDone());
  EXPECT_FALSE(activation->succeeded());
}

TEST_F(Content, ReleasingAHandleTwiceIsAnError) {
  auto size = RemoteContent::GetDownloadSize("Season2");
  // Released before any frame has run, so giving up a handle whose operation is still pending is
  // allowed.
  RemoteContent::Release(size);
  EXPECT_EQ(Errors(), 0);
  RemoteContent::Release(size);
  EXPECT_EQ(Errors(), 1);
  // The second release logs an error but must not lower the count again, which would make it
  // negative.
  EXPECT_EQ(RemoteContent::liveHandles(), 0);
}

TEST_F(Content, InitializationFailsWithTheProfilesError) {
  Device::profile().content.initError = "catalog unreachable";
  auto init = RemoteContent::Initialize();
  Wait(init);
  EXPECT_EQ(init->error(), "catalog unreachable");
  // A failed start leaves the service uninitialized.
  EXPECT_FALSE(RemoteContent::isInitialized());
}

}  // namespace
