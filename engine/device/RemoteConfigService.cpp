/*
 * Plays the part of a remote configuration server using values, delays and failures from the
 * device profile. Values pass through two steps: a successful Fetch fills fetched_, and Activate
 * copies that into active_, where GetString can see it. Both calls return an operation at once and
 * finish it from a callback scheduled on Device, so callers must wait for it before relying on the
 * outcome.
 */
#include "engine/device/RemoteConfigService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

int RemoteConfigService::Order() const { return Device::kOrder; }

RemoteConfigService& RemoteConfigService::Instance() {
  Engine::Current().System<Device>();
  return Engine::Current().System<RemoteConfigService>();
}

std::string RemoteConfigService::NameOf(FetchStatus s) {
  switch (s) {
    case FetchStatus::NoFetchYet: return "NoFetchYet";
    case FetchStatus::Pending: return "Pending";
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
  }
  // Reached only by a value outside the enum.
  return "?";
}

void RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) {
  RemoteConfigService& s = Instance();
  Log::Info("[RemoteConfigService] Defaults set for {} key(s)", defaults.size());
  // Replaces the whole map; defaults from an earlier call are not merged in.
  s.defaults_ = std::move(defaults);
}

std::shared_ptr<ServiceOperation> RemoteConfigService::Fetch(double cacheExpirationSeconds) {
  RemoteConfigService& s = Instance();
  auto op = std::make_shared<ServiceOperation>("remote configuration fetch");
  const double now = Device::Now();
  // The initial -1 rules out a cached answer before the first success. With a success at 100 s and
  // an expiration of 60 s, a call at 130 s uses the cache and one at 160 s fetches again, because
  // 60 < 60 is false.
  if (s.fetchTime_ >= 0 && now - s.fetchTime_ < cacheExpirationSeconds) {
    Log::Info("[RemoteConfigService] Fetch (cache expiration {} s) -> answered from the cache", cacheExpirationSeconds);
    s.status_ = FetchStatus::Success;
    Device::Schedule(0, [op] { op->Finish(); });
    return op;
  }
  Log::Info("[RemoteConfigService] Fetch (cache expiration {} s)", cacheExpirationSeconds);
  s.status_ = FetchStatus::Pending;
  Device::Schedule(Device::profile().remoteConfig.fetchDelay, [op] {
    RemoteConfigService& self = Instance();
    // Read when the answer is due, so a change to the profile during the wait decides the outcome.
    const DeviceProfile& p = Device::profile();
    std::string why;
    if (p.remoteConfig.fetchFails) why = "the server refused the fetch";
    else if (p.network.reachability == NetworkReachability::NotReachable) why = "no network";
    if (!why.empty()) {
      // fetched_, fetchTime_ and waitingActivation_ keep their values, so an earlier fetch can
      // still be activated and still counts for the cache.
      self.status_ = FetchStatus::Failure;
      Log::Info("[RemoteConfigService] Fetch -> Failure ({})", why);
      op->Finish("Fetch failed: " + why);
      return;
    }
    self.fetched_ = p.remoteConfig.values;
    self.waitingActivation_ = true;
    self.fetchTime_ = Device::Now();
    self.status_ = FetchStatus::Success;
    Log::Info("[RemoteConfigService] Fetch -> Success ({} value(s))", self.fetched_.size());
    op->Finish();
  });
  return op;
}

std::shared_ptr<ServiceResult<bool>> RemoteConfigService::Activate() {
  Instance();
  auto op = std::make_shared<ServiceResult<bool>>("remote configuration activation");
  Log::Info("[RemoteConfigService] Activate");
  Device::Schedule(Device::profile().remoteConfig.activateDelay, [op] {
    RemoteConfigService& self = Instance();
    // Checked when the delay ends, so a fetch that finishes during the wait is activated too.
    bool fresh = self.waitingActivation_;
    // A full replacement: a key absent from the new values falls back to its default.
    if (fresh) self.active_ = self.fetched_;
    self.waitingActivation_ = false;
    Log::Info("[RemoteConfigService] Activate -> {}", fresh ? "activated the fetched values" : "nothing new");
    // Set before Finish, so whoever reacts to the end finds the result in place.
    op->SetResult(fresh);
    op->Finish();
  });
  return op;
}

std::string RemoteConfigService::GetString(const std::string& key) {
  RemoteConfigService& s = Instance();
  const char* source = "missing";
  std::string value;
  if (auto it = s.active_.find(key); it != s.active_.end()) {
    value = it->second;
    source = "remote";
  } else if (auto d = s.defaults_.find(key); d != s.defaults_.end()) {
    value = d->second;
    source = "default";
  }
  // Shortens only the log text: a value of 61 bytes shows its first 57 plus three dots, while the
  // caller gets it whole.
  std::string preview = value.size() > 60 ? value.substr(0, 57) + "..." : value;
  Log::Info("[RemoteConfigService] GetString(\"{}\") -> {} ({} characters): {}", key, source, value.size(), preview);
  return value;
}

FetchStatus RemoteConfigService::lastFetchStatus() { return Instance().status_; }

double RemoteConfigService::lastFetchTime() { return Instance().fetchTime_; }

}  // namespace engine
