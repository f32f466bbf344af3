/*
 * Runs the device services one after another in a single coroutine, Run, which waits for each step
 * to end before it starts the next. Failures of the probe, analytics or remote configuration are
 * logged and the run goes on. The ad step works through event handlers that set flags on the
 * component, which Run polls. After the ad is hidden, WatchNetwork takes over as a routine of its
 * own, and OnDestroy removes the ad handlers.
 */
#include "engine/device/DeviceShowcase.h"

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/AdMediation.h"
#include "engine/device/Analytics.h"
#include "engine/device/Application.h"
#include "engine/device/Attribution.h"
#include "engine/device/MainThreadDispatcher.h"
#include "engine/device/Network.h"
#include "engine/device/Prefs.h"
#include "engine/device/RemoteConfigService.h"
#include "engine/device/SystemInfo.h"

namespace engine {

// The strings are the names under which the fields and the click handler can be reached, separate
// from the C++ names beside them.
void DeviceShowcase::Bind(ClassBinder<DeviceShowcase>& b) {
  b.Field("probeUrl", &DeviceShowcase::probeUrl);
  b.Field("messageKey", &DeviceShowcase::messageKey);
  b.Field("interstitialUnit", &DeviceShowcase::interstitialUnit);
  b.Field("watchSeconds", &DeviceShowcase::watchSeconds);
  b.Method("OnHelloClicked", &DeviceShowcase::OnHelloClicked);
}

void DeviceShowcase::Start() { StartCoroutine(Run()); }

void DeviceShowcase::OnDestroy() {
  // The ad events are fetched only while an engine is current, so a component destroyed without
  // one leaves here.
  if (!Engine::TryCurrent()) return;
  auto& ev = AdMediation::events(AdFormat::Interstitial);
  // The loaded and hidden handlers capture this and must not outlive the component. The handles
  // are still 0 if Run never got as far as subscribing.
  ev.loaded.Unsubscribe(loaded_);
  ev.revenuePaid.Unsubscribe(revenue_);
  ev.hidden.Unsubscribe(hidden_);
}

// Does not depend on how far Run has come; a click is logged and reported at whatever step it
// arrives.
void DeviceShowcase::OnHelloClicked() {
  Log::Info("[Showcase] Hello button clicked");
  Analytics::LogEvent("ui_interaction", {{"interaction_name", "Showcase_Hello"}});
}

// The waits capture plain pointers: this compiler destroys a lambda temporary inside co_await
// twice, which is harmless only for captures without a destructor.
Routine DeviceShowcase::Run() {
  Log::Info("[Showcase] {} with {} MB, {} and {}; version {}", SystemInfo::deviceModel(), SystemInfo::systemMemorySize(),
            SystemInfo::graphicsDeviceName(), SystemInfo::processorType(), Application::version());
  Application::SetSleepTimeout(Application::kNeverSleep);

  co_await WaitUntil([] { return Network::reachability() != NetworkReachability::NotReachable; });
  auto probe = Network::Get(probeUrl, 5);
  // The plain pointer stays valid because probe, a local of this routine, keeps the request alive
  // across the wait. The fetch and activation waits below rely on the same.
  co_await WaitUntil([p = probe.get()] { return p->isDone(); });
  if (probe->result() == HttpResult::Success)
    Log::Info("[Showcase] Online: the probe answered {}", probe->responseCode());
  else
    Log::Warning("[Showcase] The probe failed: {}", probe->error());

  // The answer may come after this routine stopped: it writes to shared state, not to the frame.
  auto check = std::make_shared<std::optional<std::string>>();
  Analytics::CheckDependencies([check](const std::string& error) { *check = error; });
  // The optional tells "no answer yet" from "answered without error": success arrives as an empty
  // string, which still counts as a value.
  co_await WaitUntil([c = check.get()] { return c->has_value(); });
  const std::string analyticsError = **check;
  if (analyticsError.empty()) {
    Analytics::SetCollectionEnabled(true);
    Analytics::LogEvent("showcase_start", {{"model", SystemInfo::deviceModel()}, {"memory_mb", SystemInfo::systemMemorySize()}});
  } else {
    Log::Warning("[Showcase] Analytics unavailable: {}", analyticsError);
  }

  auto fetch = RemoteConfigService::Fetch(0);
  co_await WaitUntil([f = fetch.get()] { return f->isDone(); });
  if (fetch->succeeded()) {
    auto activation = RemoteConfigService::Activate();
    co_await WaitUntil([a = activation.get()] { return a->isDone(); });
    // Read after the activation has ended, so that the fetched values are the ones looked up.
    std::string message = RemoteConfigService::GetString(messageKey);
    Log::Info("[Showcase] Remote message: {}", message);
    Prefs::SetString(messageKey, message);
  } else {
    Log::Warning("[Showcase] The remote configuration could not be fetched: {}", fetch->error());
  }

  // The handlers are in place before ads are initialised and loaded, so an early loaded event
  // cannot be missed. The flags are never reset, which is enough for the one ad shown here.
  auto& ads = AdMediation::events(AdFormat::Interstitial);
  loaded_ = ads.loaded.Subscribe([this](const std::string&, const AdInfo&) { adLoaded_ = true; });
  hidden_ = ads.hidden.Subscribe([this](const std::string&, const AdInfo&) { adHidden_ = true; });
  // The queued work copies unit and info, because the references belong to the event call and may
  // be gone when it runs. It captures nothing of this component, so it can run after the component
  // is destroyed.
  revenue_ = ads.revenuePaid.Subscribe([](const std::string& unit, const AdInfo& info) {
    // Revenue reports are handed to the main thread before they reach analytics and attribution.
    MainThreadDispatcher::Enqueue([unit, info] {
      Analytics::LogEvent("ad_impression", {{"ad_source", info.networkName}, {"ad_unit_name", unit},
                                            {"ad_format", info.format}, {"value", info.revenue},
                                            {"currency", info.currency}});
      Attribution::TrackAdRevenue({Attribution::kSourceMediation, info.revenue, info.currency, info.networkName, unit,
                                   info.placement, std::nullopt, 0});
    });
  });
  AdMediation::SetHasUserConsent(true);
  AdMediation::Initialize();
  co_await WaitUntil([] { return AdMediation::isInitialized(); });
  AdMediation::LoadInterstitial(interstitialUnit);
  co_await WaitUntil([this] { return adLoaded_; });
  AdMediation::ShowInterstitial(interstitialUnit);
  co_await WaitUntil([this] { return adHidden_; });
  Log::Info("[Showcase] Interstitial shown");

  StartCoroutine(WatchNetwork());
}

Routine DeviceShowcase::WatchNetwork() {
  // Run got here after having been online, so that is the assumed start: if the network is already
  // gone at the first look, "Offline" is logged.
  bool online = true;
  for (;;) {
    co_await WaitForSecondsRealtime(watchSeconds);
    bool now = Network::reachability() != NetworkReachability::NotReachable;
    // Only changes are logged. With watchSeconds at 0.5, a drop that ends between two looks goes
    // unnoticed.
    if (now == online) continue;
    online = now;
    Log::Info(online ? "[Showcase] Online again" : "[Showcase] Offline");
  }
}

}  // namespace engine
