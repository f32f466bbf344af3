#pragma once
namespace engine {
// Registers TweenClip and the names of eases, loop types, rotate modes and path types.
void RegisterTweenTypes();
}  // namespace engine
