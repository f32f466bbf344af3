#pragma once
// The four answers a phone gives when an app asks to track the user across apps.
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class TrackingAuthorization { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

inline const std::vector<std::pair<std::string, TrackingAuthorization>>& TrackingAuthorizationNames() {
  static const std::vector<std::pair<std::string, TrackingAuthorization>> names = {
      {"NotDetermined", TrackingAuthorization::NotDetermined},
      {"Restricted", TrackingAuthorization::Restricted},
      {"Denied", TrackingAuthorization::Denied},
      {"Authorized", TrackingAuthorization::Authorized}};
  return names;
}

inline std::string NameOf(TrackingAuthorization a) {
  for (auto& [n, v] : TrackingAuthorizationNames())
    if (v == a) return n;
  return "?";
}

}  // namespace engine
