#pragma once
namespace game {
// The character controlled at a level's start.
enum class PlayerControl { Player_1 = 0, Player_2 = 1 };
// Whether a character is inside a long interaction.
enum class PlayerActionState { Action = 0, Free = 1 };
// The names of the follow camera's states.
enum class PlayerCameraEffect { Default = 0, Camera360 = 1, LevelStart = 2 };
// Which character may set an interactive object off.
enum class PlayerPerformTriggerAction { None = 0, Player_1 = 1, Player_2 = 2, Both = 3 };
}  // namespace game
