#pragma once
// The remote-configuration service: defaults set by the game, a fetch of the server's values
// (answered from the device profile after its delay, failing when the profile says so or the
// phone is offline when the answer is due), activation of the fetched values, and reads as text.
//
// A fetch within `cacheExpirationSeconds` of the last successful one is answered from the cache
// in the next frame without asking the server. Reads see activated values, then defaults, then "".
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/device/ServiceResult.h"

namespace engine {

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

class RemoteConfigService : public EngineSystem {
 public:
  int Order() const override;

  static void SetDefaults(std::map<std::string, std::string> defaults);
  static std::shared_ptr<ServiceOperation> Fetch(double cacheExpirationSeconds);
  // Result: true when fetched values were newly activated.
  static std::shared_ptr<ServiceResult<bool>> Activate();
  static std::string GetString(const std::string& key);
  static FetchStatus lastFetchStatus();
  // Unscaled time of the last successful fetch; < 0 when there was none.
  static double lastFetchTime();
  static std::string NameOf(FetchStatus s);

 private:
  static RemoteConfigService& Instance();
  std::map<std::string, std::string> defaults_, fetched_, active_;
  bool waitingActivation_ = false;
  FetchStatus status_ = FetchStatus::NoFetchYet;
  double fetchTime_ = -1;
};

}  // namespace engine
