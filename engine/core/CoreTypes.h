#pragma once
namespace engine {
// Registers the bindings of core, reflect and scene and their statics resets. Call at start-up.
void RegisterCoreTypes();
}  // namespace engine
