#pragma once
namespace game {
// Registers the gameplay hub, the players and their helpers, with their enums and statics resets.
void RegisterGameplayTypes();
}  // namespace game
