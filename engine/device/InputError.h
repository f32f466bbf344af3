#pragma once
// Bad input handed to the platform by a person: a device profile, a play script or one of its
// steps that cannot be used. The message names the file, the place and what is wrong.
#include <stdexcept>
#include <string>

namespace engine {

class InputError : public std::runtime_error {
 public:
  explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
