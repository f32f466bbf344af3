#pragma once
namespace engine {
// Registers the bindings of engine/anim (animator, timeline director and signal receiver, video
// player, render texture, IK holders) and their enum names. Call at start-up.
void RegisterAnimTypes();
}  // namespace engine
