#pragma once
namespace game::Climbing {

// The hang kind, also written to the animator int "Climb State".
enum class ClimbState { None = 0, BHanging = 1, FHanging = 2 };

}  // namespace game::Climbing
