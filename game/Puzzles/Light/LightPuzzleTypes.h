#pragma once
namespace game {
// Registers the light, mirror, sign and statue puzzle components.
void RegisterLightPuzzleTypes();
}  // namespace game
