#pragma once
namespace game::Climbing {

// Which vault actions a climbing body has; flags, combined in the scene.
enum class VaultActions : int {
  Nothing = 0,
  Vault_Obstacle = 1,
  Vault_Over = 2,
  Slide = 4,
  Reach = 8,
  Climb_Ledge = 16,
  Jump_Prediction = 32,
  Vault_Down = 64,
};

inline bool HasFlag(VaultActions set, VaultActions flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace game::Climbing
