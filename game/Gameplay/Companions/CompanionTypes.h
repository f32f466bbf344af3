#pragma once
namespace game {
// Registers what moves after the characters: the switch transition, the companion birds and the
// followers of Gameplay/Companions.
void RegisterCompanionTypes();
}  // namespace game
