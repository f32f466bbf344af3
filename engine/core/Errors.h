#pragma once
// Errors the platform raises, and the guard that wraps every call from the platform into game code:
// an exception there is logged as an error and only that call ends.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// Dereferencing a Ref that reads as none.
class NullReference : public std::runtime_error {
 public:
  explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

// Malformed JSON text handed to a record reader.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& what) : std::runtime_error(what) {}
};

// Runs fn; an exception escaping it is logged as "<what>: <message>" and swallowed.
template <class F>
bool Guarded(std::string_view what, F&& fn) noexcept {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Log::Error("Exception in {}: {}", what, e.what());
  } catch (...) {
    Log::Error("Exception in {}: unknown", what);
  }
  return false;
}

}  // namespace engine

// Log-and-return helpers for game code's own checks of its references.
#define ENGINE_RETURN_IF(cond, ...) \
  do {                              \
    if (cond) {                     \
      ::engine::Log::Warning(__VA_ARGS__); \
      return;                       \
    }                               \
  } while (0)
