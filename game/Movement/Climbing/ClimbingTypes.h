#pragma once
namespace game::Climbing {
// Registers the climbing rig's components, data assets and enums (as "Climbing.<Name>").
void RegisterClimbingTypes();
}  // namespace game::Climbing
