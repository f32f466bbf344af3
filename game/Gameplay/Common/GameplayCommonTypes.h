#pragma once
namespace game {
// Registers the saved-record and sound classes of Gameplay/Common and their statics resets.
void RegisterGameplayCommonTypes();
}  // namespace game
