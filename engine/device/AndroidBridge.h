#pragma once
// The bridge to the phone's operating system: the installed app's version code and the memory
// available now. Both read the device profile at the moment of asking (so a timeline can lower
// the memory during a run) and throw DeviceError when the bridge is missing or the reading fails.
#include <cstdint>

#include "engine/core/EngineSystem.h"

namespace engine {

class AndroidBridge : public EngineSystem {
 public:
  int Order() const override;
  static std::int64_t GetVersionCode();
  static std::int64_t GetAvailableMemoryBytes();
  // Whole megabytes (bytes / 1048576, rounded down).
  static std::int64_t GetAvailableMemoryMB();

 private:
  static AndroidBridge& Instance();
};

}  // namespace engine
