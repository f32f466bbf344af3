#pragma once
namespace game {
// Registers the internet check, the forced update, the memory services and the in-app review:
// their components, enum names and statics resets.
void RegisterServiceChecksTypes();
}  // namespace game
