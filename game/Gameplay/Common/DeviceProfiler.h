#pragma once
// The low-end device test and the safe performance settings it calls for. A device is low-end by
// its memory size (or a test override of it) or by a known weak chipset or model in its name.
namespace game {

class DeviceProfiler {
 public:
  DeviceProfiler() = delete;

  static constexpr int LowRamThresholdMB = 4000;

  // overrideRamMB above 0 stands in for the device's memory size.
  static bool IsLowEndDevice(int overrideRamMB);
  // On a low-end device: quality level 0, 30 frames per second, no shadows.
  static void ApplySafePerformanceSettings(int overrideRamMB);
  static void DisableRealtimeShadows();
  static void DisablePostProcessing();

  // The memory size the tests above use, in MB (no log line).
  static int MemorySizeMB(int overrideRamMB);
};

}  // namespace game
