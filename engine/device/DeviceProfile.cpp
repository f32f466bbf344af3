/*
 * Turns device profile JSON into a DeviceProfile and answers lookups in it. LoadFile reads the
 * text, Parse makes JSON of it, and ApplyUnchecked lays the JSON over a default profile; Apply
 * sends later patches down the same road, but works on a copy. Each section gets its own
 * JsonFields reader, whose Finish must come after the section's reads because it rejects keys
 * nobody asked for. The helpers check ranges and throw InputError with the place. The timeline is
 * read last, since its changes are tried out on the finished profile.
 */
#include "engine/device/DeviceProfile.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The table never changes, so one static copy is built on first use and handed out by reference.
const std::vector<std::pair<std::string, NetworkReachability>>& ReachabilityNames() {
  static const std::vector<std::pair<std::string, NetworkReachability>> names = {
      {"NotReachable", NetworkReachability::NotReachable},
      {"ViaCarrier", NetworkReachability::ViaCarrier},
      {"ViaLocalNetwork", NetworkReachability::ViaLocalNetwork}};
  return names;
}

std::vector<std::pair<std::string, AssetPackStatus>> PackStatusNames() {
  std::vector<std::pair<std::string, AssetPackStatus>> out;
  // Walks the enum by number, so it relies on the values running without gaps from 0 to
  // NotInstalled. A status placed after NotInstalled would not be accepted in a profile until this
  // bound moves.
  for (int i = 0; i <= static_cast<int>(AssetPackStatus::NotInstalled); ++i)
    out.emplace_back(NameOf(static_cast<AssetPackStatus>(i)), static_cast<AssetPackStatus>(i));
  return out;
}

std::vector<std::pair<std::string, AssetPackError>> PackErrorNames() {
  std::vector<std::pair<std::string, AssetPackError>> out;
  // Same walk as for the statuses, with InternalError as the last value covered.
  for (int i = 0; i <= static_cast<int>(AssetPackError::InternalError); ++i)
    out.emplace_back(NameOf(static_cast<AssetPackError>(i)), static_cast<AssetPackError>(i));
  return out;
}

void ReadDelay(JsonFields& f, const std::string& key, double& out) {
  // Starts from the current value, so a missing key passes the check and writes back what was
  // there. The target is written only after the check: -2 throws and leaves it as it was.
  double v = out;
  f.Read(key, v);
  if (v < 0) f.Fail(key, "a delay cannot be negative");
  out = v;
}

void ReadFraction(JsonFields& f, const std::string& key, double& out, bool allowNegative) {
  double v = out;
  f.Read(key, v);
  // Where negatives are allowed they mean "never", as with the -1 defaults of a pack's failAt and
  // stallAt. With allowNegative, -1 and 0.4 pass and 1.2 fails; without it, -1 fails too.
  if (v > 1 || (v < 0 && !allowNegative)) f.Fail(key, "expected a fraction between 0 and 1");
  out = v;
}

// Takes the reader by value and closes it with Finish, so a caller only has to pass the section
// and the answer to patch. The status is checked even when the patch leaves it out; the default of
// 200 passes.
void ReadHttp(JsonFields f, DeviceProfile::HttpAnswer& a) {
  f.Read("status", a.status);
  if (a.status < 100 || a.status > 599) f.Fail("status", "expected an HTTP status between 100 and 599");
  f.Read("body", a.body);
  ReadDelay(f, "delay", a.delay);
  f.Read("noAnswer", a.noAnswer);
  f.Finish();
}

// Shared by all four ad formats, so a banner section may also carry keys such as rewardAmount
// without being rejected.
void ReadAdFormat(JsonFields f, DeviceProfile::AdFormat& a) {
  f.Read("fill", a.fill);
  ReadDelay(f, "loadDelay", a.loadDelay);
  f.Read("failCode", a.failCode);
  f.Read("failMessage", a.failMessage);
  f.Read("displayFails", a.displayFails);
  f.Read("displayFailCode", a.displayFailCode);
  f.Read("displayFailMessage", a.displayFailMessage);
  ReadDelay(f, "showSeconds", a.showSeconds);
  f.Read("revenue", a.revenue);
  f.Read("network", a.network);
  f.Read("placement", a.placement);
  f.Read("currency", a.currency);
  f.Read("precision", a.precision);
  f.Read("rewardLabel", a.rewardLabel);
  f.Read("rewardAmount", a.rewardAmount);
  f.Read("grantsReward", a.grantsReward);
  f.Finish();
}

void ReadPack(JsonFields f, DeviceProfile::AssetPack& p) {
  f.ReadName("state", p.state, PackStatusNames());
  f.Read("sizeBytes", p.sizeBytes);
  if (p.sizeBytes < 0) f.Fail("sizeBytes", "cannot be negative");
  ReadDelay(f, "downloadSeconds", p.downloadSeconds);
  // Negative is allowed here and for stallAt, so a patch can switch a failure or stall off again
  // with -1.
  ReadFraction(f, "failAt", p.failAt, true);
  f.ReadName("failError", p.failError, PackErrorNames());
  ReadFraction(f, "stallAt", p.stallAt, true);
  f.Read("waitsForWifi", p.waitsForWifi);
  f.Finish();
}

void ReadContentKey(JsonFields f, DeviceProfile::ContentKey& k) {
  f.Read("sizeBytes", k.sizeBytes);
  if (k.sizeBytes < 0) f.Fail("sizeBytes", "cannot be negative");
  ReadDelay(f, "downloadSeconds", k.downloadSeconds);
  f.Read("downloadError", k.downloadError);
  // No negative here: whether the download fails is decided by downloadError, and failAt only says
  // at which progress.
  ReadFraction(f, "failAt", k.failAt, false);
  ReadDelay(f, "loadSeconds", k.loadSeconds);
  f.Read("loadError", k.loadError);
  f.Finish();
}

// A map section: each entry patches the existing one (or fresh defaults); null removes it.
template <class V, class ReadFn>
void ReadMap(JsonFields& parent, const std::string& key, std::map<std::string, V>& m, ReadFn read) {
  // A missing key leaves the map alone. A null for the whole map is not a removal: Raw still finds
  // it, and it fails as not being an object.
  const Json* j = parent.Raw(key);
  if (!j) return;
  if (!j->is_object()) parent.Fail(key, "expected an object, got " + j->dump());
  std::string where = parent.Where(key);
  for (auto& [name, value] : j->items()) {
    if (value.is_null()) {
      m.erase(name);
      continue;
    }
    // Patches a copy and stores it only once the reader has accepted it. For a known pack with
    // sizeBytes 100, a patch of {"downloadSeconds": 2} keeps the 100; for a new name the other
    // fields come from V's defaults.
    V entry = m.count(name) ? m[name] : V{};
    read(JsonFields(value, where + "[\"" + name + "\"]"), entry);
    m[name] = entry;
  }
}

}  // namespace

// Parser errors are turned into InputError, so callers have one type to catch for bad text and bad
// content alike. ApplyUnchecked may work directly on p, because a half-filled p is dropped when it
// throws.
DeviceProfile DeviceProfile::Parse(const std::string& text, const std::string& file) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const std::exception& e) {
    throw InputError(file + ": malformed JSON: " + e.what());
  }
  DeviceProfile p;
  p.ApplyUnchecked(j, file, true);
  return p;
}

// The path also serves as the file name in later error messages.
DeviceProfile DeviceProfile::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputError(path + ": no such device profile");
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), path);
}

void DeviceProfile::Apply(const Json& patch, const std::string& where) {
  // All or nothing: a patch with a good "hardware" and a bad "ads" section throws while only the
  // copy has changed, so the hardware stays as it was too.
  DeviceProfile copy = *this;
  copy.ApplyUnchecked(patch, where, false);
  *this = std::move(copy);
}

// Writes straight into this profile and can throw after some sections have changed, so callers
// must work on an object they can throw away. allowTimeline is true only for whole files; patches
// and timeline changes pass false, which also keeps timelines from nesting.
void DeviceProfile::ApplyUnchecked(const Json& patch, const std::string& where, bool allowTimeline) {
  JsonFields top(patch, where);
  top.Read("name", name);
  if (top.Has("hardware")) {
    JsonFields f = top.Object("hardware");
    f.Read("model", hardware.model);
    f.Read("systemMemoryMB", hardware.systemMemoryMB);
    f.Read("graphicsDeviceName", hardware.graphicsDeviceName);
    f.Read("processorType", hardware.processorType);
    f.Finish();
  }
  if (top.Has("application")) {
    JsonFields f = top.Object("application");
    f.Read("version", application.version);
    f.Read("identifier", application.identifier);
    f.Read("platform", application.platform);
    f.Read("debugBuild", application.debugBuild);
    f.Read("paused", application.paused);
    f.Read("focused", application.focused);
    f.Finish();
  }
  if (top.Has("bridge")) {
    JsonFields f = top.Object("bridge");
    f.Read("available", bridge.available);
    f.Read("versionCode", bridge.versionCode);
    f.Read("availableMemoryMB", bridge.availableMemoryMB);
    if (bridge.availableMemoryMB < 0) f.Fail("availableMemoryMB", "cannot be negative");
    f.Read("versionCodeError", bridge.versionCodeError);
    f.Read("memoryError", bridge.memoryError);
    f.Finish();
  }
  if (top.Has("network")) {
    JsonFields f = top.Object("network");
    f.ReadName("reachability", network.reachability, ReachabilityNames());
    ReadMap(f, "http", network.http, ReadHttp);
    // The fallback is a single answer, so it is patched in place and cannot be removed: null fails
    // as not being an object.
    if (f.Has("unlisted")) ReadHttp(f.Object("unlisted"), network.unlisted);
    f.Finish();
  }
  if (top.Has("ads")) {
    JsonFields f = top.Object("ads");
    ReadDelay(f, "initDelay", ads.initDelay);
    f.Read("pausesApplication", ads.pausesApplication);
    if (f.Has("banner")) ReadAdFormat(f.Object("banner"), ads.banner);
    if (f.Has("mrec")) ReadAdFormat(f.Object("mrec"), ads.mrec);
    if (f.Has("interstitial")) ReadAdFormat(f.Object("interstitial"), ads.interstitial);
    if (f.Has("rewarded")) ReadAdFormat(f.Object("rewarded"), ads.rewarded);
    f.Finish();
  }
  if (top.Has("analytics")) {
    JsonFields f = top.Object("analytics");
    ReadDelay(f, "initDelay", analytics.initDelay);
    f.Read("initError", analytics.initError);
    f.ReadName("trackingAuthorization", analytics.trackingAuthorization, TrackingAuthorizationNames());
    ReadDelay(f, "trackingDelay", analytics.trackingDelay);
    f.Finish();
  }
  if (top.Has("remoteConfig")) {
    JsonFields f = top.Object("remoteConfig");
    ReadDelay(f, "fetchDelay", remoteConfig.fetchDelay);
    f.Read("fetchFails", remoteConfig.fetchFails);
    ReadDelay(f, "activateDelay", remoteConfig.activateDelay);
    if (const Json* values = f.Raw("values")) {
      if (!values->is_object()) f.Fail("values", "expected an object of key: value");
      for (auto& [k, v] : values->items()) {
        // A string is stored without its quotes, other values as their JSON text: "hi" becomes hi,
        // 5 becomes 5 and {"a":1} stays {"a":1}. Null removes the key.
        if (v.is_null()) remoteConfig.values.erase(k);
        else remoteConfig.values[k] = v.is_string() ? v.get<std::string>() : v.dump();
      }
    }
    f.Finish();
  }
  if (top.Has("review")) {
    JsonFields f = top.Object("review");
    ReadDelay(f, "requestDelay", review.requestDelay);
    f.Read("requestError", review.requestError);
    ReadDelay(f, "launchDelay", review.launchDelay);
    f.Read("launchError", review.launchError);
    f.Finish();
  }
  if (top.Has("assetPacks")) {
    JsonFields f = top.Object("assetPacks");
    ReadDelay(f, "stateDelay", assetPacks.stateDelay);
    f.Read("stateFails", assetPacks.stateFails);
    ReadDelay(f, "reportInterval", assetPacks.reportInterval);
    // ReadDelay lets 0 through, but the time between two reports has to be above 0.
    if (assetPacks.reportInterval <= 0) f.Fail("reportInterval", "must be above 0");
    ReadDelay(f, "confirmDelay", assetPacks.confirmDelay);
    f.Read("allowMobileData", assetPacks.allowMobileData);
    ReadMap(f, "packs", assetPacks.packs, ReadPack);
    f.Finish();
  }
  if (top.Has("content")) {
    JsonFields f = top.Object("content");
    ReadDelay(f, "initDelay", content.initDelay);
    f.Read("initError", content.initError);
    ReadMap(f, "keys", content.keys, ReadContentKey);
    if (f.Has("unlisted")) ReadContentKey(f.Object("unlisted"), content.unlisted);
    f.Finish();
  }
  // Must stay behind the other sections: each change is tried on a copy of this profile, which by
  // now holds everything else from the file.
  if (const Json* t = top.Raw("timeline")) {
    if (!allowTimeline) top.Fail("timeline", "a change cannot carry a timeline");
    if (!t->is_array()) top.Fail("timeline", "expected a list of {\"at\": seconds, \"change\": {...}}");
    std::vector<TimedChange> out;
    for (size_t i = 0; i < t->size(); ++i) {
      JsonFields e((*t)[i], top.Where("timeline") + "[" + std::to_string(i) + "]");
      TimedChange c;
      if (!e.Has("at")) e.Fail("at", "missing");
      e.Read("at", c.at);
      if (c.at < 0) e.Fail("at", "cannot be negative");
      const Json* change = e.Raw("change");
      if (!change) e.Fail("change", "missing");
      // Checked now, so a bad change is reported when the file is read, not half-way through a run.
      DeviceProfile probe = *this;
      // Every probe starts from the base profile, not from the result of earlier changes. The path
      // passed on gives messages such as "phone.json: timeline[0].change.ads: ...".
      probe.ApplyUnchecked(*change, e.Where("change"), false);
      c.change = *change;
      e.Finish();
      out.push_back(std::move(c));
    }
    // The list replaces the old one as a whole; entries are not merged, and their order in the
    // file is kept without sorting by time.
    timeline = std::move(out);
  }
  top.Finish();
}

// The address must match exactly, including any query text. The reference points into this
// profile, so do not hold on to it across an Apply, which replaces the map.
const DeviceProfile::HttpAnswer& DeviceProfile::AnswerFor(const std::string& url) const {
  auto it = network.http.find(url);
  return it == network.http.end() ? network.unlisted : it->second;
}

// Unlike the other two lookups there is no fallback entry, so callers must check for nullptr.
const DeviceProfile::AssetPack* DeviceProfile::Pack(const std::string& packName) const {
  auto it = assetPacks.packs.find(packName);
  return it == assetPacks.packs.end() ? nullptr : &it->second;
}

const DeviceProfile::ContentKey& DeviceProfile::Key(const std::string& key) const {
  auto it = content.keys.find(key);
  return it == content.keys.end() ? content.unlisted : it->second;
}

}  // namespace engine
