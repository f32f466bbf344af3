#pragma once
namespace engine {
// Registers the input components and the statics reset of the cursor. Call at start-up.
void RegisterInputTypes();
}  // namespace engine
