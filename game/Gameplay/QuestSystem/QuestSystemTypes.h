#pragma once
namespace game {
// Registers the task lists, their event hub and the hint book object.
void RegisterQuestSystemTypes();
}  // namespace game
