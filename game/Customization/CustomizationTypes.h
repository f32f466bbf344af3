#pragma once
namespace game {
// Registers the customization classes, records, enums and statics of game/Customization.
void RegisterCustomizationTypes();
}  // namespace game
