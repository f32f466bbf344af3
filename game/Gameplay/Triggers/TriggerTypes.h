#pragma once
namespace game {
// Registers the trigger contract's classes and enums of Gameplay/Triggers.
void RegisterTriggerTypes();
}  // namespace game
