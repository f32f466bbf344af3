#pragma once
// PackDownloadHandler: the earlier, static form of the season download, through the store's
// asset-pack delivery only; one download at a time. Its routines run on a component the caller
// gives. The running game downloads through PackDownloadManager.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/device/AssetPacks.h"

namespace game {

class DownloadUIComponents;

struct PackDownloadConfig {
  explicit PackDownloadConfig(std::string name) : packName(std::move(name)) {}
  std::string packName;
  bool downloadOnStart = false;
  bool showProgressUI = true;
  int maxRetries = 3;
};

class PackDownloadHandler {
 public:
  PackDownloadHandler() = delete;

  static engine::Event<std::string, bool> OnDownloadComplete;
  static engine::Event<std::string, std::string> OnDownloadFailed;
  static engine::Event<std::string, float> OnDownloadProgress;

  static const std::optional<engine::AssetPackState>& CurrentPackInfo() { return currentPackInfo; }
  static bool IsDownloading() { return isDownloading; }

  static engine::Routine CheckPackStatus(std::string packName, std::function<void(const std::string&, bool)> callback);
  static float CalculateDownloadProgress(const std::optional<engine::AssetPackState>& packInfo);
  static engine::Routine DownloadPack(std::string packName, DownloadUIComponents* progressUI);
  static engine::Routine DownloadPackWithRetry(std::string packName, DownloadUIComponents* progressUI, int maxRetries);

  static void Reset();

 private:
  static std::optional<engine::AssetPackState> currentPackInfo;
  static bool isDownloading;
};

}  // namespace game
