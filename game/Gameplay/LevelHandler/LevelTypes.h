#pragma once
namespace game {
// The level controller, its loader and the end-of-level components.
void RegisterLevelTypes();
}  // namespace game
