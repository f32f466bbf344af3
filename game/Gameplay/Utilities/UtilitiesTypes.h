#pragma once
namespace game {
// Registers the shared enums of Gameplay/Utilities and the statics reset of `Utilities`.
void RegisterUtilitiesTypes();
}  // namespace game
