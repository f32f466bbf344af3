#pragma once
// How the device reaches the network, as the platform reports it.
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ViaCarrier = 1, ViaLocalNetwork = 2 };

inline std::string NameOf(NetworkReachability r) {
  switch (r) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ViaCarrier: return "ViaCarrier";
    case NetworkReachability::ViaLocalNetwork: return "ViaLocalNetwork";
  }
  return "?";
}

}  // namespace engine
