#pragma once
// A device service that cannot answer (for example a platform bridge missing on the device).
// Game code catches it where its design expects the call to fail.
#include <stdexcept>
#include <string>

namespace engine {

class DeviceError : public std::runtime_error {
 public:
  explicit DeviceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
