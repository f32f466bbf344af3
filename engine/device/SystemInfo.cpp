/*
 * Answers questions about the device from its profile: each getter reads a hardware value, reports
 * it to the AnswerLog they share, and returns it.
 */
#include "engine/device/SystemInfo.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"

namespace engine {

int SystemInfo::Order() const { return Device::kOrder; }

// Asks the engine for Device before SystemInfo, so the two systems are requested in that order
// each time an answer is reported.
SystemInfo& SystemInfo::Instance() {
  Engine::Current().System<Device>();
  return Engine::Current().System<SystemInfo>();
}

std::string SystemInfo::deviceModel() {
  std::string v = Device::profile().hardware.model;
  Instance().answers_.Report("Device model", v);
  return v;
}

int SystemInfo::systemMemorySize() {
  int v = Device::profile().hardware.systemMemoryMB;
  Instance().answers_.Report("System memory", std::to_string(v) + " MB");
  return v;
}

std::string SystemInfo::graphicsDeviceName() {
  std::string v = Device::profile().hardware.graphicsDeviceName;
  Instance().answers_.Report("Graphics device", v);
  return v;
}

std::string SystemInfo::processorType() {
  std::string v = Device::profile().hardware.processorType;
  Instance().answers_.Report("Processor", v);
  return v;
}

}  // namespace engine
