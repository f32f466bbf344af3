#pragma once
// Which swing a breakable wall asks of the hammer.
namespace game {

enum class WallActionState { None = 0, BreakWallFront = 1, BreakWallDown = 2 };

}  // namespace game
