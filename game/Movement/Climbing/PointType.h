#pragma once
namespace game::Climbing {

// What a grab point marks: a ledge to hang on, a pole to jump between, a spot to land on.
enum class PointType { Ledge = 0, Pole = 1, Ground = 2 };

}  // namespace game::Climbing
