#pragma once
namespace engine {
// Registers the rendering components, assets and records by name.
void RegisterRenderTypes();
}  // namespace engine
