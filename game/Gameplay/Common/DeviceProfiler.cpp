/*
 * Decides whether a device is low-end, first by memory and then by its model name, and lowers
 * engine settings if so. A positive override replaces the memory size but not the name test, so a
 * listed model stays low-end whatever the override.
 */
#include "game/Gameplay/Common/DeviceProfiler.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/QualitySettings.h"

namespace game {

namespace {

// Chipsets and models known to struggle, matched in the lower-cased model name.
constexpr const char* kWeakModels[] = {"mt676",     "mt6835", "mt6878",   "mt6762",    "mt6769",
                                       "spreadtrum", "t606",   "sdm439",   "kirin 710", "vivo 1904",
                                       "itel",       "realme c", "sunny"};

bool ModelHas(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

int DeviceProfiler::MemorySizeMB(int overrideRamMB) {
  return overrideRamMB > 0 ? overrideRamMB : engine::SystemInfo::systemMemorySize();
}

bool DeviceProfiler::IsLowEndDevice(int overrideRamMB) {
  if (overrideRamMB > 0) engine::Log::Info("[DeviceProfiler] RAM override active: {0}MB", overrideRamMB);
  // The limit itself counts as low: 4000 MB returns here, 4001 MB goes on to the name test.
  if (MemorySizeMB(overrideRamMB) <= LowRamThresholdMB) return true;

  std::string model = engine::SystemInfo::deviceModel();
  // The list is in lower case, so the name has to be too. The unsigned char parameter keeps
  // tolower defined for bytes above 127.
  std::transform(model.begin(), model.end(), model.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* weak : kWeakModels)
    if (ModelHas(model, weak)) return true;
  // Both parts must occur, in any position: "oppo a53" matches, "oppo a54" does not.
  return ModelHas(model, "oppo") && ModelHas(model, "53");
}

void DeviceProfiler::ApplySafePerformanceSettings(int overrideRamMB) {
  if (!IsLowEndDevice(overrideRamMB)) return;
  engine::QualitySettings::SetQualityLevel(0);
  engine::DisplaySettings::SetTargetFrameRate(30);
  DisableRealtimeShadows();
  engine::Log::Info("[DeviceProfiler] Low-end device detected. Performance settings applied.");
}

void DeviceProfiler::DisableRealtimeShadows() { engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable); }

void DeviceProfiler::DisablePostProcessing() {}

}  // namespace game
