#pragma once
namespace game {
// Registers the movement and object-handling components.
void RegisterMovementTypes();
}  // namespace game
