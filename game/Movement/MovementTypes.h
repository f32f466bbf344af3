#pragma once
namespace game {
// Registers the movement components of game/Movement and its folders.
void RegisterMovementTypes();
}  // namespace game
