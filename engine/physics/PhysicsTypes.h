#pragma once
namespace engine {
// Registers the physics components by name and the names of the physics enums. Call at start-up.
void RegisterPhysicsTypes();
}  // namespace engine
