#pragma once
namespace engine {
// Registers the camera components and records by name.
void RegisterCameraTypes();
}  // namespace engine
