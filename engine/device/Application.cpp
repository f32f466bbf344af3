/*
 * Serves application facts from the device profile and keeps two settings of its own, the sleep
 * time-out and the data path. Profile getters copy the current value, pass it to the shared answer
 * log, which writes only first or changed answers, and return it. They may therefore be polled
 * every frame without flooding the log.
 */
#include "engine/device/Application.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Network.h"

namespace engine {

int Application::Order() const { return Device::kOrder; }

Application& Application::Instance() {
  Engine::Current().System<Device>();
  return Engine::Current().System<Application>();
}

void Application::Quit(int code) {
  Instance();
  Log::Info("[Application] Quit with code {}", code);
  Engine::Current().Quit(code);
}

std::string Application::version() {
  std::string v = Device::profile().application.version;
  Instance().answers_.Report("Version", v);
  return v;
}

std::string Application::identifier() {
  std::string v = Device::profile().application.identifier;
  Instance().answers_.Report("Identifier", v);
  return v;
}

std::string Application::platform() {
  std::string v = Device::profile().application.platform;
  Instance().answers_.Report("Platform", v);
  return v;
}

bool Application::isDebugBuild() {
  bool v = Device::profile().application.debugBuild;
  Instance().answers_.Report("Debug build", v ? "yes" : "no");
  return v;
}

bool Application::isFocused() {
  bool v = Device::profile().application.focused;
  Instance().answers_.Report("Focused", v ? "yes" : "no");
  return v;
}

int Application::sleepTimeout() { return Instance().sleepTimeout_; }

// Stores the number as given, without a range check. Only kNeverSleep is spelled out in the log;
// kSystemSleep appears as -2.
void Application::SetSleepTimeout(int seconds) {
  Application& a = Instance();
  a.sleepTimeout_ = seconds;
  Log::Info("[Application] Screen sleep time-out set to {}",
            seconds == kNeverSleep ? std::string("never sleep") : std::to_string(seconds));
}

NetworkReachability Application::internetReachability() {
  Instance();
  return Network::reachability();
}

// The "(none)" text is for the log alone; the caller still receives an empty string while no path
// is set.
std::string Application::persistentDataPath() {
  Application& a = Instance();
  a.answers_.Report("Persistent data path", a.dataPath_.empty() ? "(none)" : a.dataPath_);
  return a.dataPath_;
}

void Application::SetPersistentDataPath(std::string path) { Instance().dataPath_ = std::move(path); }

}  // namespace engine
