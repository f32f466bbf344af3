#pragma once
namespace game {
// Registers every engine and game type and statics reset; idempotent. Called by the executable
// and the test harness before anything is loaded.
void RegisterAllTypes();
}  // namespace game
