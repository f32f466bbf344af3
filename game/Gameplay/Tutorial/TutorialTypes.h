#pragma once
namespace game {
// Registers the tutorial, its records, triggers and hand, with their enums.
void RegisterTutorialTypes();
}  // namespace game
