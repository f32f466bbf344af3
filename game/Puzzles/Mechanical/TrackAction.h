#pragma once
namespace game {
// What one stepped handle turn asks of the gear track: a pair of rings turned, or the gear moved.
enum class TrackAction { RotateL1L2CW = 0, RotateL1L2CCW = 1, RotateL2L3CW = 2, RotateL2L3CCW = 3, MoveNext = 4, MovePrevious = 5 };
}  // namespace game
