#pragma once
// The store's asset-pack delivery: the state of packs by name, downloads that report their
// bytes, cancel, and the question whether mobile data may be used. Packs and their behaviour
// come from the device profile (packs it does not list are unknown to the store).
//
// A download reports Pending at once (next frame), then Downloading every reportInterval of real
// time with the bytes so far, Transferring once all bytes are there and Completed one report
// later, after which the pack stays installed for the run. It stands still (reports go on with
// the same bytes) while the phone is offline or once the profile's stallAt is reached, fails
// with the profile's error at failAt, and a pack that waits for Wi-Fi reports WaitingForWifi
// until the user allowed mobile data. Cancel reports Canceled. A profile change of a pack's
// state overrides what the run did to it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/device/AssetPackStatus.h"
#include "engine/device/ServiceResult.h"

namespace engine {

struct AssetPackState {
  std::string name;
  AssetPackStatus status = AssetPackStatus::Unknown;
  AssetPackError error = AssetPackError::NoError;
  long long totalBytes = 0;
  long long bytesDownloaded = 0;
  float transferProgress = 0;
};

class AssetPacks : public EngineSystem {
 public:
  using Report = std::function<void(const AssetPackState&)>;

  int Order() const override;
  // Fails (no states) when the profile says state requests fail.
  static std::shared_ptr<ServiceResult<std::vector<AssetPackState>>> GetPackStates(
      const std::vector<std::string>& names);
  // `report` is called for every report of every named pack until each reaches an end state.
  static void DownloadPacks(const std::vector<std::string>& names, Report report);
  static void CancelDownload(const std::vector<std::string>& names);
  static void ShowCellularDataConfirmation(std::function<void(bool allowed)> answer);
  static bool mobileDataAllowed();

  void OnFrameStart() override;

 private:
  struct Job {
    Report report;
    double nextReport = 0;
    long long bytes = 0;
    AssetPackStatus status = AssetPackStatus::Pending;
    bool announced = false;  // the Pending report went out
  };
  struct Kept {
    AssetPackStatus status;
    long long bytes;
    AssetPackStatus profileState;  // the profile's state when this was kept
  };
  static AssetPacks& Instance();
  AssetPackState StateOf(const std::string& name) const;
  void Send(const std::string& name, Job& job, AssetPackError error = AssetPackError::NoError);
  void End(const std::string& name, AssetPackStatus status, long long bytes);

  std::map<std::string, Job> jobs_;
  std::map<std::string, Kept> kept_;
  bool mobileData_ = false;
};

}  // namespace engine
