/*
 * Names the two movement states, with explicit values 0 and 1.
 */
#pragma once
namespace game::Climbing {

enum class MovementState { Walking = 0, Running = 1 };

}  // namespace game::Climbing
