#pragma once
namespace game {
// Which pipe piece a socket of the oil route accepts.
enum class TargetedOilPipe { Pipe_1 = 0, Pipe_2 = 1, Pipe_3 = 2, Pipe_4 = 3, Pipe_5 = 4, Pipe_6 = 5, Pipe_7 = 6 };
}  // namespace game
