#pragma once
// The number of a carried block or stone, and of the plate or button that accepts it.
namespace game {

enum class Blocks { Block_1 = 0, Block_2 = 1, Block_3 = 2, Block_4 = 3 };

}  // namespace game
