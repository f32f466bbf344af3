#pragma once
namespace game {
// Registers the shared enums of Gameplay/Utilities .
void RegisterUtilitiesTypes();
}  // namespace game
