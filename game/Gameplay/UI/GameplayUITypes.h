#pragma once
namespace game {
// Registers the gameplay screen's panels and their enums.
void RegisterGameplayUITypes();
}  // namespace game
