/*
 * Answers two questions about the phone from the simulated device profile. A getter first checks
 * that the bridge exists, then that the reading has no configured error, and only then logs and
 * returns the value. Both refusals go through Refuse, which logs and throws DeviceError, so a
 * caller gets either a number or an exception.
 */
#include "engine/device/AndroidBridge.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceError.h"

namespace engine {

namespace {
[[noreturn]] void Refuse(const char* what, const std::string& why) {
  Log::Info("[AndroidBridge] {} -> error: {}", what, why);
  throw DeviceError(why);
}
}  // namespace

int AndroidBridge::Order() const { return Device::kOrder; }

AndroidBridge& AndroidBridge::Instance() {
  Engine::Current().System<Device>();
  return Engine::Current().System<AndroidBridge>();
}

std::int64_t AndroidBridge::GetVersionCode() {
  Instance();
  const auto& b = Device::profile().bridge;
  if (!b.available) Refuse("Version code", "no platform bridge on this device");
  if (!b.versionCodeError.empty()) Refuse("Version code", b.versionCodeError);
  Log::Info("[AndroidBridge] Version code -> {}", b.versionCode);
  return b.versionCode;
}

// The floor drops fractions of a byte: 1.5 MB gives 1572864 bytes, which GetAvailableMemoryMB then
// divides down to 1.
std::int64_t AndroidBridge::GetAvailableMemoryBytes() {
  Instance();
  const auto& b = Device::profile().bridge;
  if (!b.available) Refuse("Available memory", "no platform bridge on this device");
  if (!b.memoryError.empty()) Refuse("Available memory", b.memoryError);
  auto bytes = static_cast<std::int64_t>(std::floor(b.availableMemoryMB * 1048576.0));
  Log::Info("[AndroidBridge] Available memory -> {} bytes", bytes);
  return bytes;
}

std::int64_t AndroidBridge::GetAvailableMemoryMB() { return GetAvailableMemoryBytes() / 1048576; }

}  // namespace engine
