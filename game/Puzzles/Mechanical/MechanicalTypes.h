#pragma once
namespace game {
// Registers the mechanical and trap puzzle components.
void RegisterMechanicalTypes();
}  // namespace game
