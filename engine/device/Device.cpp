/*
 * Holds the device profile and drives whatever happens to it or waits on it. Use, Change and
 * ChangeAt alter the profile now or at a set time, while Schedule queues callbacks for other
 * services. OnFrameStart works through both queues, profile changes first, so callbacks see the
 * profile as it stands after them. Pause and focus messages go out only when their flags really
 * differ.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace engine {

Device& Device::Get() { return Engine::Current().System<Device>(); }

DeviceProfile& Device::profile() { return Get().profile_; }

// Drops changes still queued, including those from ChangeAt, but leaves scheduled callbacks in
// place. Timeline entries whose time has already passed are applied at the next OnFrameStart.
// Messages are sent after the swap, so receivers read the new profile.
void Device::Use(DeviceProfile profile) {
  Device& d = Get();
  DeviceProfile old = d.profile_;
  d.profile_ = std::move(profile);
  d.changes_.clear();
  for (auto& c : d.profile_.timeline) d.changes_.push_back({c.at, c.change, "timeline"});
  Log::Info("[Device] Using the profile '{}' ({} timed change(s))", d.profile_.name, d.changes_.size());
  Engine& e = Engine::Current();
  if (old.application.paused != d.profile_.application.paused) e.SendApplicationPause(d.profile_.application.paused);
  if (old.application.focused != d.profile_.application.focused) e.SendApplicationFocus(d.profile_.application.focused);
}

void Device::Load(const std::string& pathOrName) {
  std::error_code ec;
  // An existing file wins over a profile name; "default" otherwise becomes devices/default.json in
  // the content folder. The error code overload keeps a failed path check from throwing.
  if (std::filesystem::is_regular_file(pathOrName, ec)) {
    Use(DeviceProfile::LoadFile(pathOrName));
    return;
  }
  Use(DeviceProfile::LoadFile(Content::PathOf("devices/" + pathOrName + ".json").string()));
}

void Device::Change(const Json& patch, const std::string& source) { Get().ApplyNow(patch, source); }

void Device::ChangeAt(double atSeconds, Json patch, const std::string& source) {
  // Checked at once so a bad patch fails where it was given.
  DeviceProfile probe = profile();
  probe.Apply(patch, source);
  Get().changes_.push_back({atSeconds, std::move(patch), source});
}

void Device::ApplyNow(const Json& patch, const std::string& source) {
  // The copy is needed to tell which values changed. If Apply throws, nothing is logged or sent.
  DeviceProfile before = profile_;
  profile_.Apply(patch, source);
  Log::Info("[Device] Profile change ({}): {}", source, patch.dump());
  if (before.network.reachability != profile_.network.reachability)
    Log::Info("[Device] Network reachability {} -> {}", NameOf(before.network.reachability),
              NameOf(profile_.network.reachability));
  Engine& e = Engine::Current();
  if (before.application.paused != profile_.application.paused) {
    Log::Info("[Device] Application {}", profile_.application.paused ? "paused" : "resumed");
    e.SendApplicationPause(profile_.application.paused);
  }
  if (before.application.focused != profile_.application.focused) {
    Log::Info("[Device] Application {} focus", profile_.application.focused ? "gained" : "lost");
    e.SendApplicationFocus(profile_.application.focused);
  }
}

double Device::Now() { return Engine::Current().time().unscaledTime; }

int Device::Schedule(double delaySeconds, std::function<void()> work) {
  Device& d = Get();
  Engine& e = Engine::Current();
  int id = ++d.nextId_;
  // A negative delay counts as zero. The frame number is stored so that OnFrameStart can hold the
  // work back until a later frame.
  d.pending_.push_back({id, e.time().unscaledTime + std::max(0.0, delaySeconds), e.time().frameCount, std::move(work)});
  return id;
}

void Device::Cancel(int id) {
  auto& p = Get().pending_;
  p.erase(std::remove_if(p.begin(), p.end(), [id](const Pending& x) { return x.id == id; }), p.end());
}

int Device::pendingAnswers() { return static_cast<int>(Get().pending_.size()); }

void Device::OnFrameStart() {
  Engine& e = Engine::Current();
  const double now = e.time().unscaledTime + 1e-9;
  const long long frame = e.time().frameCount;

  // Sorted here because ChangeAt appends in call order; the stable sort keeps changes with equal
  // times in the order they were added.
  std::stable_sort(changes_.begin(), changes_.end(), [](auto& a, auto& b) { return a.at < b.at; });
  while (!changes_.empty() && changes_.front().at <= now) {
    PendingChange c = std::move(changes_.front());
    // Removed before it is applied, since pause and focus receivers may queue changes or load
    // another profile, and a change that fails is not tried again.
    changes_.erase(changes_.begin());
    Guarded("device change", [&] { ApplyNow(c.patch, c.source); });
  }

  // Answers due now, asked before this frame; ones scheduled meanwhile wait for the next frame.
  for (;;) {
    // Searches afresh on each pass, because the callback may schedule or cancel work and
    // invalidate iterators. The earliest due time wins, then the lower id: due 2.0 with id 7 runs
    // before due 2.5 with id 3. Skipping work from this frame also lets the loop end when a
    // callback reschedules itself with no delay.
    auto best = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if (it->due > now || it->frame >= frame) continue;
      if (best == pending_.end() || it->due < best->due || (it->due == best->due && it->id < best->id)) best = it;
    }
    if (best == pending_.end()) break;
    // Taken out of the list before it runs, so it is no longer counted as pending and cancelling
    // its own id does nothing.
    std::function<void()> work = std::move(best->work);
    pending_.erase(best);
    Guarded("device service callback", work);
  }
}

}  // namespace engine
