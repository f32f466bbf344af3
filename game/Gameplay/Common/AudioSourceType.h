#pragma once
namespace game {
// Which of the sound manager's four sources a sound plays on.
enum class AudioSourceType { Master = 0, Music = 1, Sound = 2, Voiceover = 3 };
}  // namespace game
