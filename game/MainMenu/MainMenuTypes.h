#pragma once
// Registers the main menu's types with the class binding.
namespace game {

void RegisterMainMenuTypes();

}  // namespace game
