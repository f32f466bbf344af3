#pragma once
// What the device says about itself: model, system memory, graphics device and processor.
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/device/AnswerLog.h"

namespace engine {

class SystemInfo : public EngineSystem {
 public:
  int Order() const override;
  static std::string deviceModel();
  static int systemMemorySize();  // MB
  static std::string graphicsDeviceName();
  static std::string processorType();

 private:
  static SystemInfo& Instance();
  AnswerLog answers_{"[SystemInfo]"};
};

}  // namespace engine
