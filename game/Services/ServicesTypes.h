#pragma once
namespace game {
// Registers the services' components, data assets, enum names and statics resets.
void RegisterServicesTypes();
}  // namespace game
