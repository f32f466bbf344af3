#pragma once
// Application services: quit with a code, version and identifier, the debug-build flag, the
// screen sleep time-out, internet reachability and the persistent data path (the data folder).
// Pause and focus reach behaviours as OnApplicationPause / OnApplicationFocus when the device
// profile's application.paused / .focused change (and around full-screen ads).
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/device/AnswerLog.h"
#include "engine/device/NetworkReachability.h"

namespace engine {

class Application : public EngineSystem {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  int Order() const override;

  static void Quit(int code = 0);
  static std::string version();
  static std::string identifier();
  static std::string platform();
  static bool isDebugBuild();
  static bool isFocused();
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);
  static NetworkReachability internetReachability();
  // Empty until the executable (or a test) sets it.
  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string path);

 private:
  static Application& Instance();
  AnswerLog answers_{"[Application]"};
  int sleepTimeout_ = kSystemSleep;
  std::string dataPath_;
};

}  // namespace engine
