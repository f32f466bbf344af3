#pragma once
// The enumerations shared by the movement and puzzle components. Values are saved in scenes by
// number, so their order is fixed.
#include "game/Gameplay/UI/GameplayUIEnum.h"  // JoytickIndex: which of the two on-screen joysticks

namespace game {

enum class RotationDirection { Back = 0, Forward = 1, Left = 2, Right = 3, Up = 4, Down = 5 };
enum class Axis { X = 0, X_Neg = 1, Y = 2, Y_Neg = 3, Z = 4, Z_Neg = 5 };
enum class PlayerJoystick { Vertical = 0, Horizontal = 1, None = 2 };
enum class InputAction { Movement = 0, Rotation = 1, None = 2 };
enum class MovementMode { FreeMovement = 0, FixedMovement = 1 };
enum class RotationMode { SameDirection = 0, ReverseDirection = 1 };
enum class RotationAxis { X = 0, Y = 1, Z = 2 };
enum class CheckMode { Row = 0, Column = 1, Both = 2 };
enum class GemColorType { blue = 0, green = 1, yellow = 2 };

}  // namespace game
