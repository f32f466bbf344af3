/*
 * Simulates pack downloads as jobs that advance in OnFrameStart. DownloadPacks creates a job per
 * pack, OnFrameStart moves it on by one step per report interval, Send tells the caller, and End
 * turns the finished job into a kept result. StateOf merges the profile, kept results and running
 * jobs into one answer, which both state requests and reports use. State requests and the mobile
 * data question are answered through Device::Schedule instead.
 */
#include "engine/device/AssetPacks.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

int AssetPacks::Order() const { return Device::kOrder; }

AssetPacks& AssetPacks::Instance() {
  Engine::Current().System<Device>();
  return Engine::Current().System<AssetPacks>();
}

// Builds the state in layers, later ones winning: the profile, then the result kept from this run,
// then a running job. A name the profile does not list returns early with PackUnavailable and zero
// bytes.
AssetPackState AssetPacks::StateOf(const std::string& name) const {
  AssetPackState s;
  s.name = name;
  const DeviceProfile::AssetPack* p = Device::profile().Pack(name);
  if (!p) {
    s.status = AssetPackStatus::Unknown;
    s.error = AssetPackError::PackUnavailable;
    return s;
  }
  s.totalBytes = p->sizeBytes;
  s.status = p->state;
  s.bytesDownloaded = p->state == AssetPackStatus::Completed ? p->sizeBytes : 0;
  // A kept result counts only while the profile still shows the state it had when the download
  // ended. If a pack was NotInstalled, completed here, and a profile change then makes it Failed,
  // the kept Completed is ignored.
  if (auto k = kept_.find(name); k != kept_.end() && k->second.profileState == p->state) {
    s.status = k->second.status;
    s.bytesDownloaded = k->second.bytes;
  }
  if (auto j = jobs_.find(name); j != jobs_.end()) {
    s.status = j->second.status;
    s.bytesDownloaded = j->second.bytes;
  }
  // Completed gives 1 whatever the byte count, and the size test avoids dividing by zero for an
  // empty pack.
  s.transferProgress = s.status == AssetPackStatus::Completed ? 1.f
                       : s.totalBytes > 0 ? static_cast<float>(s.bytesDownloaded) / static_cast<float>(s.totalBytes)
                                          : 0.f;
  return s;
}

std::shared_ptr<ServiceResult<std::vector<AssetPackState>>> AssetPacks::GetPackStates(
    const std::vector<std::string>& names) {
  Instance();
  auto op = std::make_shared<ServiceResult<std::vector<AssetPackState>>>("asset pack state request");
  std::string list;
  for (auto& n : names) list += (list.empty() ? "" : ", ") + n;
  Log::Info("[AssetPacks] State of {}", list);
  // The lambda owns copies of the names and shares the result object, so the caller's vector may
  // be gone by then. Failure flag and states are read when the answer is due, not when it was
  // asked.
  Device::Schedule(Device::profile().assetPacks.stateDelay, [op, names, list] {
    if (Device::profile().assetPacks.stateFails) {
      Log::Info("[AssetPacks] State of {} -> no state (request failed)", list);
      op->Finish("The state request failed");
      return;
    }
    std::vector<AssetPackState> states;
    std::string answer;
    for (auto& n : names) {
      states.push_back(Instance().StateOf(n));
      answer += (answer.empty() ? "" : ", ") + n + " " + NameOf(states.back().status);
    }
    Log::Info("[AssetPacks] State -> {}", answer);
    op->SetResult(std::move(states));
    op->Finish();
  });
  return op;
}

// Reads the state back through StateOf, so the job's status and bytes must be updated before this
// call and the job must still be in jobs_.
void AssetPacks::Send(const std::string& name, Job& job, AssetPackError error) {
  AssetPackState s = StateOf(name);
  s.error = error;
  Log::Info("[AssetPacks] {} -> {} {}/{} bytes{}", name, NameOf(s.status), s.bytesDownloaded, s.totalBytes,
            error == AssetPackError::NoError ? std::string() : " (" + NameOf(error) + ")");
  // Called through a copy, because the callback may call DownloadPacks for the same pack and so
  // replace job.report while it is running.
  Report report = job.report;
  if (report) Guarded("asset pack report", [&] { report(s); });
}

// Erases the job, so references to it are dead afterwards; callers send the last report first. The
// profile's present state is stored along with the result for the comparison in StateOf.
void AssetPacks::End(const std::string& name, AssetPackStatus status, long long bytes) {
  const DeviceProfile::AssetPack* p = Device::profile().Pack(name);
  kept_[name] = {status, bytes, p ? p->state : AssetPackStatus::Unknown};
  jobs_.erase(name);
}

void AssetPacks::DownloadPacks(const std::vector<std::string>& names, Report report) {
  AssetPacks& a = Instance();
  for (const std::string& name : names) {
    Log::Info("[AssetPacks] Download {}", name);
    // A second request for a running pack keeps its progress and only swaps the receiver. A
    // cancelled job is not joined: it falls through and is replaced by a new one starting at zero
    // bytes.
    if (auto it = a.jobs_.find(name); it != a.jobs_.end() && it->second.status != AssetPackStatus::Canceled) {
      Log::Info("[AssetPacks] {} is already downloading: its reports go to the new caller", name);
      it->second.report = report;
      continue;
    }
    AssetPackState now = a.StateOf(name);
    // Packs that are unknown or already complete need no job. An unknown one is reported as Failed
    // with PackUnavailable, although StateOf calls its status Unknown.
    if (now.error == AssetPackError::PackUnavailable || now.status == AssetPackStatus::Completed) {
      // Answered next frame, like every report.
      Device::Schedule(0, [name, report, now] {
        Log::Info("[AssetPacks] {} -> {}{}", name, NameOf(now.status == AssetPackStatus::Completed ? now.status : AssetPackStatus::Failed),
                  now.error == AssetPackError::NoError ? "" : " (" + NameOf(now.error) + ")");
        AssetPackState s = now;
        if (s.error != AssetPackError::NoError) s.status = AssetPackStatus::Failed;
        if (report) Guarded("asset pack report", [&] { report(s); });
      });
      continue;
    }
    Job job;
    job.report = report;
    job.nextReport = Device::Now();  // the first report comes with the next frame
    a.jobs_[name] = std::move(job);
  }
}

void AssetPacks::CancelDownload(const std::vector<std::string>& names) {
  AssetPacks& a = Instance();
  for (const std::string& name : names) {
    auto it = a.jobs_.find(name);
    if (it == a.jobs_.end()) {
      Log::Info("[AssetPacks] Cancel {} -> nothing to cancel", name);
      continue;
    }
    Log::Info("[AssetPacks] Cancel {}", name);
    // Only marks the job and makes it due; OnFrameStart sends the Canceled report and removes it.
    it->second.status = AssetPackStatus::Canceled;
    it->second.nextReport = Device::Now();
  }
}

void AssetPacks::ShowCellularDataConfirmation(std::function<void(bool allowed)> answer) {
  Instance();
  Log::Info("[AssetPacks] Ask the user whether mobile data may be used");
  Device::Schedule(Device::profile().assetPacks.confirmDelay, [answer] {
    bool allowed = Device::profile().assetPacks.allowMobileData;
    // Permission is only ever switched on here: a later denial does not take it back. It is set
    // before the callback runs, so mobileDataAllowed() already agrees with the answer.
    if (allowed) Instance().mobileData_ = true;
    Log::Info("[AssetPacks] Mobile data -> {}", allowed ? "allowed" : "denied");
    if (answer) answer(allowed);
  });
}

bool AssetPacks::mobileDataAllowed() { return Instance().mobileData_; }

void AssetPacks::OnFrameStart() {
  const DeviceProfile& profile = Device::profile();
  const double now = Device::Now() + 1e-9;
  const double interval = profile.assetPacks.reportInterval;
  // Works on a copy of the names because End erases jobs and report callbacks may add some; each
  // name is looked up again before use.
  std::vector<std::string> names;
  for (auto& [name, job] : jobs_) names.push_back(name);
  for (const std::string& name : names) {
    auto it = jobs_.find(name);
    if (it == jobs_.end() || it->second.nextReport > now) continue;
    Job& job = it->second;
    job.nextReport = now + interval;
    const DeviceProfile::AssetPack* p = profile.Pack(name);
    if (!p) {  // removed from the profile meanwhile
      job.status = AssetPackStatus::Failed;
      Send(name, job, AssetPackError::PackUnavailable);
      End(name, AssetPackStatus::Failed, 0);
      continue;
    }
    if (job.status == AssetPackStatus::Canceled || job.status == AssetPackStatus::Transferring) {
      if (job.status == AssetPackStatus::Transferring) {
        job.status = AssetPackStatus::Completed;
        job.bytes = p->sizeBytes;
      }
      // Remembered before Send, since a callback that cancels the pack would overwrite job.status
      // and the kept result would be wrong.
      AssetPackStatus end = job.status;
      Send(name, job);
      End(name, end, job.bytes);
      continue;
    }
    if (!job.announced) {
      job.announced = true;
      Send(name, job);  // Pending
      continue;
    }
    // The waiting state is reported once, not every interval. The job is still checked each
    // interval and goes on to download after mobile data is allowed.
    if (p->waitsForWifi && !mobileData_) {
      if (job.status != AssetPackStatus::WaitingForWifi) {
        job.status = AssetPackStatus::WaitingForWifi;
        Send(name, job);
      }
      continue;
    }
    job.status = AssetPackStatus::Downloading;
    // Bytes advance while online and short of the stall point; reports go on either way.
    const double size = static_cast<double>(p->sizeBytes);
    // An empty pack counts as fully downloaded, so it skips the byte step and goes straight to
    // Transferring.
    double progress = size > 0 ? static_cast<double>(job.bytes) / size : 1.0;
    bool online = profile.network.reachability != NetworkReachability::NotReachable;
    bool stalled = p->stallAt >= 0 && progress >= p->stallAt;
    if (online && !stalled && progress < 1.0) {
      // Each report adds interval / downloadSeconds of the whole. With 0.5 s and 2 s that is a
      // quarter, so 1000 bytes grow by 250 per report and reach 1000 on the fourth. A download
      // time of zero or less finishes in one step.
      double target = p->downloadSeconds > 0 ? progress + interval / p->downloadSeconds : 1.0;
      // The cap stops a large step from jumping over the stall point; a negative stallAt turns
      // stalling off.
      if (p->stallAt >= 0) target = std::min(target, p->stallAt);
      progress = std::min(1.0, target);
      job.bytes = static_cast<long long>(progress * size);
    }
    // Tested even when no bytes moved, so a failAt of 0 fails at the first download step, offline
    // too. A negative failAt means no failure.
    if (p->failAt >= 0 && progress >= p->failAt) {
      job.status = AssetPackStatus::Failed;
      Send(name, job, p->failError);
      End(name, AssetPackStatus::Failed, job.bytes);
      continue;
    }
    if (job.bytes >= p->sizeBytes) job.status = AssetPackStatus::Transferring;
    Send(name, job);
  }
}

}  // namespace engine
