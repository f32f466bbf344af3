#pragma once
// How a customization variant is unlocked.
namespace game {

enum class VariantType { Free = 0, WatchVideo = 2, ProgressBased = 3 };

}  // namespace game
