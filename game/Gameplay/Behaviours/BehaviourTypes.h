#pragma once
namespace game {
// Registers the small scene behaviours of Gameplay/Behaviours: glows, see-through walls, guide
// lines, pops, freezable water, grids, trails, timed and looping movers, effects and diagnostics.
void RegisterBehaviourTypes();
}  // namespace game
