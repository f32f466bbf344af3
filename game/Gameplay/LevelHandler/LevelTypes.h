#pragma once
namespace game {
// The level controller, its loader, the end-of-level components and the in-level ad object.
void RegisterLevelTypes();
}  // namespace game
