#pragma once
// The simulated phone: what each device service answers. Loaded from content/devices/*.json,
// changed piece by piece by tests (fields are plain data) or by JSON patches from a timeline or
// a play script. Only the services read it; game code asks the services.
//
// A patch names only what changes: sections and fields present overwrite, the others stay; a
// map entry (an HTTP address, a pack, a content key) is created from the defaults when new, and
// removed by null. Reading is strict: an unknown key or a value of the wrong type is an
// InputError naming the file and the place.
#include <map>
#include <string>
#include <vector>

#include "engine/device/AssetPackStatus.h"
#include "engine/device/JsonFields.h"
#include "engine/device/NetworkReachability.h"
#include "engine/device/TrackingAuthorization.h"

namespace engine {

struct DeviceProfile {
  struct Hardware {
    std::string model = "Simulated Phone S1";
    int systemMemoryMB = 8192;
    std::string graphicsDeviceName = "Simulated GPU 700";
    std::string processorType = "Simulated octa-core 2.8 GHz";
  };
  struct App {
    std::string version = "1.0.0";
    std::string identifier = "com.twofold.game";
    std::string platform = "Android";
    bool debugBuild = false;
    bool paused = false;   // changing it sends the pause messages
    bool focused = true;   // changing it sends the focus messages
  };
  struct Bridge {
    bool available = true;
    long long versionCode = 1;
    double availableMemoryMB = 3072;
    std::string versionCodeError;  // non-empty: reading the version code fails with it
    std::string memoryError;       // non-empty: reading the memory fails with it
  };
  struct HttpAnswer {
    int status = 200;
    std::string body;
    double delay = 0.1;
    bool noAnswer = false;  // the server never answers: the request times out
  };
  struct Network {
    NetworkReachability reachability = NetworkReachability::ViaLocalNetwork;
    std::map<std::string, HttpAnswer> http;  // by exact address
    HttpAnswer unlisted;                      // every other address
  };
  struct AdFormat {
    bool fill = true;
    double loadDelay = 1;
    int failCode = 204;
    std::string failMessage = "No fill";
    bool displayFails = false;
    int displayFailCode = -23;
    std::string displayFailMessage = "The ad could not be displayed";
    double showSeconds = 5;  // full-screen formats: from displayed to hidden
    double revenue = 0.002;
    std::string network = "SimNetwork";
    std::string placement;
    std::string currency = "USD";
    std::string precision = "estimated";
    std::string rewardLabel = "reward";
    int rewardAmount = 1;
    bool grantsReward = true;  // rewarded: the user watched to the end
  };
  struct Ads {
    double initDelay = 0.5;
    bool pausesApplication = true;  // a full-screen ad sends the app to the background
    AdFormat banner, mrec, interstitial, rewarded;
  };
  struct Analytics {
    double initDelay = 0.2;
    std::string initError;
    // The user's answer to the tracking-authorization question of the second analytics service.
    TrackingAuthorization trackingAuthorization = TrackingAuthorization::Authorized;
    double trackingDelay = 0.3;
  };
  struct RemoteConfig {
    double fetchDelay = 0.5;
    bool fetchFails = false;
    double activateDelay = 0;
    std::map<std::string, std::string> values;  // JSON objects in the file are kept as their text
  };
  struct Review {
    double requestDelay = 0.3;
    std::string requestError;  // non-empty: the request fails with this error name
    double launchDelay = 0.5;
    std::string launchError;
  };
  struct AssetPack {
    AssetPackStatus state = AssetPackStatus::NotInstalled;
    long long sizeBytes = 40 * 1048576LL;
    double downloadSeconds = 8;
    double failAt = -1;    // progress in [0, 1] at which the download fails; < 0 never
    AssetPackError failError = AssetPackError::NetworkError;
    double stallAt = -1;   // progress at which reports stop advancing; < 0 never
    bool waitsForWifi = false;  // asks for mobile data until the user allowed it
  };
  struct AssetPacks {
    double stateDelay = 0.1;
    bool stateFails = false;  // a state request returns no state
    double reportInterval = 0.25;
    double confirmDelay = 1;
    bool allowMobileData = true;  // the user's answer to the mobile-data question
    std::map<std::string, AssetPack> packs;  // packs not listed are unknown to the store
  };
  struct ContentKey {
    long long sizeBytes = 0;  // bytes still to download
    double downloadSeconds = 1;
    std::string downloadError;  // non-empty: the dependency download fails with this text
    double failAt = 0.5;        // progress at which that failure happens
    double loadSeconds = 0.2;
    std::string loadError;  // non-empty: loading fails with this text
  };
  struct Content {
    double initDelay = 0.1;
    std::string initError;
    std::map<std::string, ContentKey> keys;
    ContentKey unlisted;
  };
  struct TimedChange {
    double at = 0;  // unscaled seconds since the start of the run
    Json change;
  };

  std::string name = "healthy phone online";
  Hardware hardware;
  App application;
  Bridge bridge;
  Network network;
  Ads ads;
  Analytics analytics;
  RemoteConfig remoteConfig;
  Review review;
  AssetPacks assetPacks;
  Content content;
  std::vector<TimedChange> timeline;

  // A profile file over the defaults; throws InputError.
  static DeviceProfile Parse(const std::string& text, const std::string& file);
  static DeviceProfile LoadFile(const std::string& path);
  // Applies a patch; `where` names its source. Throws InputError and then leaves this unchanged.
  void Apply(const Json& patch, const std::string& where);

  const HttpAnswer& AnswerFor(const std::string& url) const;
  const AssetPack* Pack(const std::string& name) const;  // nullptr for unknown packs
  const ContentKey& Key(const std::string& key) const;

 private:
  void ApplyUnchecked(const Json& patch, const std::string& where, bool allowTimeline);
};

}  // namespace engine
