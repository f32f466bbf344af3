#pragma once
// A small scene component that puts the device services through their paces, for the default
// play script until the game's own start-up road exists: it reads the device, waits for the
// network and probes a web address, starts analytics and sends an event, fetches and applies
// the remote configuration (saving one value), starts ads and shows an interstitial whose
// revenue is reported through the main-thread dispatcher, and then watches the network.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class DeviceShowcase : public Script {
 public:
  std::string probeUrl = "https://status.twofold.example/ping";
  std::string messageKey = "showcase_message";
  std::string interstitialUnit = "showcase-interstitial";
  float watchSeconds = 0.5f;

  void Start() override;
  void OnDestroy() override;
  // Bound to the scene's hello button.
  void OnHelloClicked();

  static void Bind(ClassBinder<DeviceShowcase>& b);

 private:
  Routine Run();
  Routine WatchNetwork();
  EventHandle loaded_ = 0, revenue_ = 0, hidden_ = 0;
  bool adLoaded_ = false, adHidden_ = false;
};

}  // namespace engine
