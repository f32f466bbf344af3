#pragma once
namespace engine {
// Registers the components of the character package. Call at start-up.
void RegisterCharacterTypes();
}  // namespace engine
