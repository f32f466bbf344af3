#pragma once
namespace engine {
// Registers the UI components, their enum names and records. Call at start-up.
void RegisterUiTypes();
}  // namespace engine
