#pragma once
// An argument passed to a method called by name (scene event lists, delayed calls, routines).
#include <string>
#include <variant>

namespace engine {
class Object;
using Value = std::variant<std::monostate, bool, int, float, std::string, Object*>;
}  // namespace engine
