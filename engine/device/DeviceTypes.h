#pragma once
namespace engine {
// Registers the bindings of engine/device. Call at start-up.
void RegisterDeviceTypes();
}  // namespace engine
