#pragma once
namespace engine {
// Registers the navigation components. The character package calls it with its own.
void RegisterNavTypes();
}  // namespace engine
