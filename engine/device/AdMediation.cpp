/*
 * Simulates an ad service whose answers come from the device profile instead of a network. The
 * static functions fetch the one instance and forward to shared methods that take the format;
 * those change a per-unit record at once and hand the outcome to Device::Schedule. The scheduled
 * lambda later updates the record and then raises the matching event. Banners and medium
 * rectangles keep views that can be destroyed or replaced while an answer is pending, so their
 * lambdas look the view up again. Interstitial and rewarded ads keep slots that must be loaded
 * before each showing.
 */
#include "engine/device/AdMediation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

namespace {
// Hands out a reference into the profile rather than a copy, so callers copy whatever a delayed
// lambda will need.
const DeviceProfile::AdFormat& Config(AdFormat f) {
  const auto& ads = Device::profile().ads;
  switch (f) {
    case AdFormat::Banner: return ads.banner;
    case AdFormat::MRec: return ads.mrec;
    case AdFormat::Interstitial: return ads.interstitial;
    case AdFormat::Rewarded: return ads.rewarded;
  }
  // Reached only by a value outside the enum, as the switch covers all four formats.
  return ads.banner;
}

// The two directions mirror each other: focus is lost before the pause, and the pause ends before
// focus returns. When the profile does not pause the application, neither message is sent.
void SendToBackground(bool background) {
  if (!Device::profile().ads.pausesApplication) return;
  Engine& e = Engine::Current();
  Log::Info("[AdMediation] The application goes to the {}", background ? "background" : "foreground");
  if (background) {
    e.SendApplicationFocus(false);
    e.SendApplicationPause(true);
  } else {
    e.SendApplicationPause(false);
    e.SendApplicationFocus(true);
  }
}
}  // namespace

int AdMediation::Order() const { return Device::kOrder; }

AdMediation& AdMediation::Instance() {
  // Device is requested first because the methods here read its profile and schedule their answers
  // through it.
  Engine::Current().System<Device>();
  return Engine::Current().System<AdMediation>();
}

std::string AdMediation::NameOf(AdFormat f) {
  switch (f) {
    case AdFormat::Banner: return "banner";
    case AdFormat::MRec: return "medium rectangle";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  return "?";
}

AdInfo AdMediation::InfoFor(AdFormat f, const std::string& unit) {
  const auto& c = Config(f);
  return AdInfo{unit, NameOf(f), c.network, c.placement, c.revenue, c.precision, c.currency};
}

// The enum value is the index into events_, so a new format needs a larger array as well as its
// own case in Config and NameOf.
AdMediation::Events& AdMediation::events(AdFormat f) { return Instance().events_[static_cast<int>(f)]; }

const std::vector<AdMediation::Impression>& AdMediation::impressions() { return Instance().impressions_; }

// ---------------------------------------------------------------- start-up

void AdMediation::SetHasUserConsent(bool consent) {
  Instance().consent_ = consent;
  Log::Info("[AdMediation] User consent: {}", consent ? "given" : "refused");
}

void AdMediation::ShowMediationDebugger() {
  ++Instance().debuggerOpenings_;
  Log::Info("[AdMediation] Mediation debugger shown");
}

int AdMediation::mediationDebuggerOpenings() { return Instance().debuggerOpenings_; }

void AdMediation::Initialize() {
  AdMediation& a = Instance();
  // A repeated call schedules nothing, whether start-up is pending or finished, so
  // initializedEvent_ is raised once per instance.
  if (a.initialized_ || a.initializing_) {
    Log::Info("[AdMediation] Initialize -> already {}", a.initialized_ ? "initialized" : "initializing");
    return;
  }
  a.initializing_ = true;
  Log::Info("[AdMediation] Initialize");
  Device::Schedule(Device::profile().ads.initDelay, [] {
    AdMediation& self = Instance();
    self.initializing_ = false;
    // Both flags change before the event is raised, so a handler that asks isInitialized() already
    // gets true.
    self.initialized_ = true;
    Log::Info("[AdMediation] Initialized");
    self.initializedEvent_.Raise();
  });
}

bool AdMediation::isInitialized() { return Instance().initialized_; }

Event<>& AdMediation::initialized() { return Instance().initializedEvent_; }

// ---------------------------------------------------------------- banners and medium rectangles

void AdMediation::CreateView(AdFormat f, const std::string& unit, int position) {
  // Valid positions run from 0 to 8; 9 is refused, leaving any existing view untouched and raising
  // no event.
  if (position < 0 || position >= kPositionCount) {
    Log::Error("[AdMediation] Create {} {}: invalid ad-view position {}", NameOf(f), unit, position);
    return;
  }
  View v;
  v.position = position;
  // The number tells this view from an earlier or later one under the same unit. If a unit is
  // created as 1, destroyed and created again as 2, the first load answer finds 2 instead of 1 and
  // stops, so only the second answer counts.
  v.generation = ++generation_;
  // Creating a unit that already exists replaces its whole state: it is hidden, unloaded and
  // unpaid again, with no background or extra parameters.
  Views(f)[unit] = v;
  Log::Info("[AdMediation] Create {} {} at position {}{}", NameOf(f), unit, position,
            initialized_ ? "" : " (before initialization)");
  const auto& c = Config(f);
  // Fill and error are fixed when the load starts, whereas InfoFor reads the profile when the
  // answer arrives.
  bool fill = c.fill;
  AdError err{c.failCode, c.failMessage};
  int gen = v.generation;
  Device::Schedule(c.loadDelay, [f, unit, gen, fill, err] {
    AdMediation& self = Instance();
    auto it = self.Views(f).find(unit);
    if (it == self.Views(f).end() || it->second.generation != gen) return;  // destroyed meanwhile
    if (!fill) {
      Log::Info("[AdMediation] {} {} -> load failed ({}: {})", NameOf(f), unit, err.code, err.message);
      self.events_[static_cast<int>(f)].loadFailed.Raise(unit, err);
      return;
    }
    it->second.loaded = true;
    Log::Info("[AdMediation] {} {} -> loaded", NameOf(f), unit);
    self.events_[static_cast<int>(f)].loaded.Raise(unit, InfoFor(f, unit));
    // Covers a view that was shown before its load finished. The view is looked up afresh, so a
    // loaded handler may have destroyed it.
    self.PayIfShown(f, unit);
  });
}

// Called both from the load answer and from the frame after a show; whichever finds the view
// loaded and visible pays. Shown first, the show call finds loaded false and the load answer pays;
// loaded first, the show call pays. Hiding and showing again pays nothing more, because paid stays
// true until the view is created anew.
void AdMediation::PayIfShown(AdFormat f, const std::string& unit) {
  auto it = Views(f).find(unit);
  if (it == Views(f).end() || !it->second.loaded || !it->second.visible || it->second.paid) return;
  it->second.paid = true;
  impressions_.push_back({f, unit, Device::Now()});
  AdInfo info = InfoFor(f, unit);
  Log::Info("[AdMediation] {} {} -> revenue paid {} {}", NameOf(f), unit, info.revenue, info.currency);
  events_[static_cast<int>(f)].revenuePaid.Raise(unit, info);
}

void AdMediation::SetVisible(AdFormat f, const std::string& unit, bool visible) {
  auto it = Views(f).find(unit);
  // A show or hide for an unknown unit is not remembered, so the view must be created first.
  if (it == Views(f).end()) {
    Log::Warning("[AdMediation] {} {} {}: no such ad view", visible ? "Show" : "Hide", NameOf(f), unit);
    return;
  }
  it->second.visible = visible;
  Log::Info("[AdMediation] {} {} {}", visible ? "Show" : "Hide", NameOf(f), unit);
  if (visible) {
    // The revenue comes with the next frame, like every answer.
    int gen = it->second.generation;
    Device::Schedule(0, [f, unit, gen] {
      AdMediation& self = Instance();
      auto v = self.Views(f).find(unit);
      // The generation check keeps this show from acting on a view created since under the same
      // unit. PayIfShown tests visible again, so a hide before this point prevents the payment.
      if (v != self.Views(f).end() && v->second.generation == gen) self.PayIfShown(f, unit);
    });
  }
}

// A load answer still pending for the unit then finds no view and raises no event.
void AdMediation::DestroyView(AdFormat f, const std::string& unit) {
  bool existed = Views(f).erase(unit) > 0;
  Log::Info("[AdMediation] Destroy {} {}{}", NameOf(f), unit, existed ? "" : " (there was none)");
}

// Each wrapper fixes the format, which selects the map, the profile section and the events that
// the shared method uses.
void AdMediation::CreateBanner(const std::string& unit, int position) { Instance().CreateView(AdFormat::Banner, unit, position); }

void AdMediation::SetBannerBackgroundColor(const std::string& unit, const Color& color) {
  AdMediation& a = Instance();
  auto it = a.banners_.find(unit);
  Log::Info("[AdMediation] Banner {} background ({}, {}, {}, {}){}", unit, color.x, color.y, color.z, color.w,
            it == a.banners_.end() ? " (no such banner)" : "");
  // An unknown unit is only logged; looking it up with find avoids creating an empty view.
  if (it != a.banners_.end()) it->second.background = color;
}

void AdMediation::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
  AdMediation& a = Instance();
  auto it = a.banners_.find(unit);
  Log::Info("[AdMediation] Banner {} parameter {} = {}{}", unit, key, value,
            it == a.banners_.end() ? " (no such banner)" : "");
  if (it != a.banners_.end()) it->second.extra[key] = value;
}

void AdMediation::ShowBanner(const std::string& unit) { Instance().SetVisible(AdFormat::Banner, unit, true); }
void AdMediation::HideBanner(const std::string& unit) { Instance().SetVisible(AdFormat::Banner, unit, false); }
void AdMediation::DestroyBanner(const std::string& unit) { Instance().DestroyView(AdFormat::Banner, unit); }
void AdMediation::CreateMRec(const std::string& unit, int position) { Instance().CreateView(AdFormat::MRec, unit, position); }
void AdMediation::ShowMRec(const std::string& unit) { Instance().SetVisible(AdFormat::MRec, unit, true); }
void AdMediation::HideMRec(const std::string& unit) { Instance().SetVisible(AdFormat::MRec, unit, false); }
void AdMediation::DestroyMRec(const std::string& unit) { Instance().DestroyView(AdFormat::MRec, unit); }

// The pointer refers to the map's own entry: it stays valid until the view is destroyed, and
// creating the unit again resets what it points to.
const AdMediation::View* AdMediation::banner(const std::string& unit) {
  auto& m = Instance().banners_;
  auto it = m.find(unit);
  return it == m.end() ? nullptr : &it->second;
}

const AdMediation::View* AdMediation::mrec(const std::string& unit) {
  auto& m = Instance().mrecs_;
  auto it = m.find(unit);
  return it == m.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- interstitial and rewarded

void AdMediation::Load(AdFormat f, const std::string& unit) {
  // The first use of a unit creates an idle slot.
  FullScreen& s = Slots(f)[unit];
  // A load that is ignored raises no event of its own. An ad on screen does not block loading, so
  // the next one can be fetched meanwhile.
  if (s.loading || s.ready) {
    Log::Info("[AdMediation] Load {} {} -> ignored, already {}", NameOf(f), unit, s.ready ? "ready" : "loading");
    return;
  }
  s.loading = true;
  Log::Info("[AdMediation] Load {} {}{}", NameOf(f), unit, initialized_ ? "" : " (before initialization)");
  const auto& c = Config(f);
  bool fill = c.fill;
  AdError err{c.failCode, c.failMessage};
  Device::Schedule(c.loadDelay, [f, unit, fill, err] {
    AdMediation& self = Instance();
    FullScreen& slot = self.Slots(f)[unit];
    // Cleared before either event, so a loadFailed handler can call Load again at once without
    // being ignored.
    slot.loading = false;
    if (!fill) {
      Log::Info("[AdMediation] {} {} -> load failed ({}: {})", NameOf(f), unit, err.code, err.message);
      self.events_[static_cast<int>(f)].loadFailed.Raise(unit, err);
      return;
    }
    slot.ready = true;
    Log::Info("[AdMediation] {} {} -> loaded", NameOf(f), unit);
    self.events_[static_cast<int>(f)].loaded.Raise(unit, InfoFor(f, unit));
  });
}

bool AdMediation::Ready(AdFormat f, const std::string& unit) {
  auto it = Slots(f).find(unit);
  bool ready = it != Slots(f).end() && it->second.ready;
  Log::Info("[AdMediation] Is {} {} ready -> {}", NameOf(f), unit, ready ? "yes" : "no");
  return ready;
}

void AdMediation::Show(AdFormat f, const std::string& unit) {
  FullScreen& s = Slots(f)[unit];
  Events& ev = events_[static_cast<int>(f)];
  const auto& c = Config(f);
  // Taken once here, so all events of one showing carry the same details even if the profile
  // changes meanwhile.
  AdInfo info = InfoFor(f, unit);
  // An ad loaded while another is on screen makes ready and showing both true; showing it fails
  // until the first is hidden, and it stays ready.
  if (!s.ready || s.showing) {
    Log::Info("[AdMediation] Show {} {} -> display failed, no ad ready", NameOf(f), unit);
    Device::Schedule(0, [&ev, unit, info] { ev.displayFailed.Raise(unit, AdError{-24, "No ad ready"}, info); });
    return;
  }
  // Consumed before the display can fail, so a failed display also needs a new load.
  s.ready = false;
  if (c.displayFails) {
    AdError err{c.displayFailCode, c.displayFailMessage};
    Log::Info("[AdMediation] Show {} {} -> display failed ({}: {})", NameOf(f), unit, err.code, err.message);
    Device::Schedule(0, [&ev, unit, err, info] { ev.displayFailed.Raise(unit, err, info); });
    return;
  }
  s.showing = true;
  Log::Info("[AdMediation] Show {} {}", NameOf(f), unit);
  // An interstitial gives no reward, even if its profile section grants one.
  bool reward = f == AdFormat::Rewarded && c.grantsReward;
  AdReward prize{c.rewardLabel, c.rewardAmount};
  double seconds = c.showSeconds;
  // Runs in two steps: display at the next opportunity, then the end, scheduled from there, so the
  // time on screen counts from the display and not from the call. The impression is recorded
  // first, so a displayed handler already finds it in the list.
  Device::Schedule(0, [this, f, unit, info, reward, prize, seconds] {
    Events& e = events_[static_cast<int>(f)];
    impressions_.push_back({f, unit, Device::Now()});
    Log::Info("[AdMediation] {} {} -> displayed, revenue paid {} {}", NameOf(f), unit, info.revenue, info.currency);
    e.displayed.Raise(unit, info);
    SendToBackground(true);
    e.revenuePaid.Raise(unit, info);
    Device::Schedule(seconds, [this, f, unit, info, reward, prize] {
      Events& e2 = events_[static_cast<int>(f)];
      if (reward) {
        Log::Info("[AdMediation] {} {} -> reward {} x{}", NameOf(f), unit, prize.label, prize.amount);
        // Raised while the slot still counts as showing and before the application returns to the
        // foreground.
        e2.receivedReward.Raise(unit, prize, info);
      }
      // Cleared before hidden is raised, so a hidden handler can show the next ad if one is ready.
      Slots(f)[unit].showing = false;
      SendToBackground(false);
      Log::Info("[AdMediation] {} {} -> hidden", NameOf(f), unit);
      e2.hidden.Raise(unit, info);
    });
  });
}

void AdMediation::LoadInterstitial(const std::string& unit) { Instance().Load(AdFormat::Interstitial, unit); }
bool AdMediation::IsInterstitialReady(const std::string& unit) { return Instance().Ready(AdFormat::Interstitial, unit); }
void AdMediation::ShowInterstitial(const std::string& unit) { Instance().Show(AdFormat::Interstitial, unit); }
void AdMediation::LoadRewarded(const std::string& unit) { Instance().Load(AdFormat::Rewarded, unit); }
bool AdMediation::IsRewardedReady(const std::string& unit) { return Instance().Ready(AdFormat::Rewarded, unit); }
void AdMediation::ShowRewarded(const std::string& unit) { Instance().Show(AdFormat::Rewarded, unit); }

}  // namespace engine
