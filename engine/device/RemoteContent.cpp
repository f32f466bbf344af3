/*
 * Imitates a downloadable-content service, taking sizes, delays and errors from the device profile
 * and the content itself from Assets, Templates and scene loading. Size queries, asset loads and
 * instantiation are answered by callbacks scheduled on Device, while downloads and scene loads are
 * moved on by OnFrameStart. Release and scene unloading take operations out of handles_, whose
 * size liveHandles reports. downloaded_ remembers finished keys, so their size is then 0 and
 * another download has nothing left to do.
 */
#include "engine/device/RemoteContent.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneFile.h"

namespace engine {

RemoteContent::RemoteContent() {
  SceneManager::sceneUnloaded().Subscribe([this](Scene* gone) {
    // A handle the game has already released makes MarkReleased false and is skipped. Only
    // handles_ is erased from inside the loop; loads_ is being walked, so it is pruned afterwards.
    for (auto& load : loads_)
      if (load->scene() == gone && load->MarkReleased()) {
        Log::Info("[RemoteContent] Scene {} unloaded: its handle is released", load->key());
        handles_.erase(std::remove(handles_.begin(), handles_.end(), load), handles_.end());
      }
    loads_.erase(std::remove_if(loads_.begin(), loads_.end(), [](auto& l) { return !l->IsValid(); }), loads_.end());
  });
}

int RemoteContent::Order() const { return Device::kOrder; }

RemoteContent& RemoteContent::Instance() {
  Engine::Current().System<Device>();
  return Engine::Current().System<RemoteContent>();
}

std::shared_ptr<ServiceOperation> RemoteContent::Initialize() {
  Instance();
  auto op = std::make_shared<ServiceOperation>("content initialization");
  const auto& c = Device::profile().content;
  Log::Info("[RemoteContent] Initialize");
  // Copied now, so the result is settled at the call even if the profile changes during the delay.
  std::string error = c.initError;
  Device::Schedule(c.initDelay, [op, error] {
    // A failure leaves the flag as it was, so a failed repeat does not undo an earlier success.
    if (error.empty()) Instance().initialized_ = true;
    Log::Info("[RemoteContent] Initialize -> {}", error.empty() ? std::string("ready") : "failed: " + error);
    op->Finish(error);
  });
  return op;
}

bool RemoteContent::isInitialized() { return Instance().initialized_; }

std::shared_ptr<ServiceResult<long long>> RemoteContent::GetDownloadSize(const std::string& key) {
  RemoteContent& rc = Instance();
  auto op = std::make_shared<ServiceResult<long long>>("download size " + key);
  rc.Track(op);
  Log::Info("[RemoteContent] Download size of {}", key);
  Device::Schedule(0, [op, key] {
    // Looked up when the answer is given, so a download that completes in between yields 0.
    long long size = Instance().downloaded_.count(key) ? 0 : Device::profile().Key(key).sizeBytes;
    Log::Info("[RemoteContent] Download size of {} -> {} bytes", key, size);
    op->SetResult(size);
    op->Finish();
  });
  return op;
}

std::shared_ptr<ServiceOperation> RemoteContent::DownloadDependencies(const std::string& key) {
  RemoteContent& rc = Instance();
  auto op = std::make_shared<ServiceOperation>("dependency download " + key);
  rc.Track(op);
  Log::Info("[RemoteContent] Download the dependencies of {}", key);
  // Starts with no time earned; OnFrameStart adds to it from this moment on.
  rc.downloads_.push_back({op, key, 0, Device::Now(), Engine::Current().time().frameCount});
  return op;
}

std::shared_ptr<SceneLoadOperation> RemoteContent::LoadScene(const std::string& key, LoadSceneMode mode,
                                                             bool activateOnLoad, int priority) {
  RemoteContent& rc = Instance();
  auto op = std::make_shared<SceneLoadOperation>(key, mode, activateOnLoad);
  const DeviceProfile::ContentKey& k = Device::profile().Key(key);
  op->startTime = Device::Now();
  op->askedFrame = Engine::Current().time().frameCount;
  // The delay and error are copied into the operation, so later profile changes do not affect a
  // load already asked for.
  op->loadSeconds = k.loadSeconds;
  op->loadError = k.loadError;
  rc.Track(op);
  rc.loads_.push_back(op);
  Log::Info("[RemoteContent] Load scene {} ({}, {}, priority {})", key,
            mode == LoadSceneMode::Single ? "single" : "additive",
            activateOnLoad ? "active on load" : "activation held back", priority);
  return op;
}

namespace {
// An answer by key after the key's load time: `make` gives the result, or nothing for a key that
// holds no such content; the profile's load error fails it first.
template <class R>
std::shared_ptr<ServiceResult<R>> AnswerByKey(const std::string& what, const std::string& key,
                                              std::function<bool(R&)> make) {
  auto op = std::make_shared<ServiceResult<R>>(what + " " + key);
  const DeviceProfile::ContentKey& k = Device::profile().Key(key);
  Log::Info("[RemoteContent] {} {}", what, key);
  std::string error = k.loadError;
  // The scheduled callback does not keep the operation alive. If it is gone or no longer valid
  // when the time comes, nothing is loaded or instantiated for it.
  std::weak_ptr<ServiceResult<R>> weak = op;
  Device::Schedule(k.loadSeconds, [weak, what, key, error, make] {
    auto live = weak.lock();
    if (!live || !live->IsValid()) return;
    R result{};
    // With a load error `make` is not run at all, so a failing key creates no object. If `make`
    // itself finds nothing, the failure is reported as an invalid key.
    if (error.empty() && make(result)) {
      live->SetResult(result);
      Log::Info("[RemoteContent] {} {} -> done", what, key);
      live->Finish();
      return;
    }
    std::string why = error.empty() ? "Invalid key: " + key : error;
    Log::Info("[RemoteContent] {} {} -> failed: {}", what, key, why);
    live->Finish(why);
  });
  return op;
}
}  // namespace

std::shared_ptr<ServiceResult<Object*>> RemoteContent::LoadAssetAsync(const std::string& key) {
  RemoteContent& rc = Instance();
  auto op = AnswerByKey<Object*>("Load asset", key, [key](Object*& out) {
    out = Assets::Load(key);
    return out != nullptr;
  });
  rc.Track(op);
  return op;
}

std::shared_ptr<ServiceResult<Ref<GameObject>>> RemoteContent::InstantiateAsync(const std::string& key) {
  RemoteContent& rc = Instance();
  auto op = AnswerByKey<Ref<GameObject>>("Instantiate", key, [key](Ref<GameObject>& out) {
    GameObject* prototype = Templates::Get(key);
    GameObject* copy = prototype ? Instantiate(prototype) : nullptr;
    if (!copy) return false;
    // The copy takes the prototype's name exactly, whatever name Instantiate gave it.
    copy->SetName(prototype->name());
    out = copy;
    return true;
  });
  rc.Track(op);
  return op;
}

void RemoteContent::ReleaseInstance(const std::shared_ptr<ServiceResult<Ref<GameObject>>>& handle) {
  // The result is read while the handle is still valid, so this must precede Release. An empty or
  // already released handle destroys nothing here, and Release reports it.
  if (handle && handle->IsValid())
    if (GameObject* copy = handle->result().Get()) Object::Destroy(copy);
  Release(handle);
}

void RemoteContent::Release(const std::shared_ptr<ServiceOperation>& handle) {
  RemoteContent& rc = Instance();
  if (!handle) {
    Log::Error("[RemoteContent] Release of an empty handle");
    return;
  }
  // A second release is logged and leaves the lists untouched.
  if (!handle->MarkReleased()) {
    Log::Error("[RemoteContent] The handle of {} was released twice", handle->what());
    return;
  }
  Log::Info("[RemoteContent] Release {}", handle->what());
  rc.handles_.erase(std::remove(rc.handles_.begin(), rc.handles_.end(), handle), rc.handles_.end());
  // A download still under way is abandoned: OnFrameStart no longer advances it, so it does not
  // mark its key as downloaded.
  rc.downloads_.erase(std::remove_if(rc.downloads_.begin(), rc.downloads_.end(),
                                     [&](const Download& d) { return d.op == handle; }),
                      rc.downloads_.end());
}

bool RemoteContent::ClearCache() {
  RemoteContent& rc = Instance();
  Log::Info("[RemoteContent] Clear the cache ({} downloaded key(s) forgotten)", rc.downloaded_.size());
  // Forgets finished keys only; downloads in progress keep the time they have earned.
  rc.downloaded_.clear();
  return true;
}

std::vector<std::string> RemoteContent::cacheFolders() {
  std::string root = Application::persistentDataPath();
  // Without a data folder the joined paths would be relative, so none are given.
  if (root.empty()) return {};
  std::filesystem::path base(root);
  return {(base / "content" / "bundles").string(), (base / "content" / "catalogs").string(),
          (base / "content" / "state").string()};
}

int RemoteContent::liveHandles() { return static_cast<int>(Instance().handles_.size()); }

void RemoteContent::OnFrameStart() {
  const DeviceProfile& p = Device::profile();
  const double now = Device::Now();
  const bool online = p.network.reachability != NetworkReachability::NotReachable;

  const long long frame = Engine::Current().time().frameCount;
  for (auto& d : downloads_) {
    // One asked for in frame 10 first moves in frame 11, and the time since the call then counts.
    if (d.frame >= frame) continue;  // answers start with the next frame
    const DeviceProfile::ContentKey& k = p.Key(d.key);
    bool nothingLeft = downloaded_.count(d.key) || k.sizeBytes == 0;
    // Being offline pauses a download. lastTime still moves on below, so the offline time is not
    // added later: of a 10 s download, 4 s online and then 5 s offline leave it at 0.4.
    if (online || nothingLeft) d.seconds += now - d.lastTime;
    d.lastTime = now;
    // A download time of zero counts as complete, which also avoids dividing by zero.
    double progress = nothingLeft ? 1.0 : k.downloadSeconds > 0 ? std::min(1.0, d.seconds / k.downloadSeconds) : 1.0;
    // Tested before completion, so a failAt of 1.0 still fails instead of finishing. With failAt
    // 0.5 and 10 s to download, the error comes once 5 s are earned. A key with nothing left to
    // fetch cannot fail.
    if (!nothingLeft && !k.downloadError.empty() && progress >= k.failAt) {
      d.op->SetProgress(static_cast<float>(progress));
      Log::Info("[RemoteContent] Download of {} -> failed: {}", d.key, k.downloadError);
      d.op->Finish(k.downloadError);
      continue;
    }
    d.op->SetProgress(static_cast<float>(progress));
    if (progress >= 1.0) {
      downloaded_.insert(d.key);
      Log::Info("[RemoteContent] Download of {} -> done", d.key);
      d.op->Finish();
    }
  }
  // Finished entries, failed or not, are removed only now because the loop above was walking the
  // list.
  downloads_.erase(std::remove_if(downloads_.begin(), downloads_.end(), [](const Download& d) { return d.op->isDone(); }),
                   downloads_.end());

  // Works on a copy because a scene unloaded during Advance runs the handler from the constructor,
  // which erases from loads_. The copy also keeps each operation alive until the loop ends.
  auto loads = loads_;
  for (auto& l : loads)
    if (l->askedFrame < frame) l->Advance(now);
}

}  // namespace engine
