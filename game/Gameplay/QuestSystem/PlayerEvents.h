#pragma once
// The player group of the event hub; declared for the task lists, silent in the game.
#include "engine/core/Event.h"

namespace game {

class PlayerEvents {
 public:
  engine::Event<> onDisablePlayerMovement;
  engine::Event<> onEnablePlayerMovement;
  engine::Event<int> onExperienceGained;
  engine::Event<int> onPlayerLevelChange;
  engine::Event<int> onPlayerExperienceChange;

  void DisablePlayerMovement() { onDisablePlayerMovement.Raise(); }
  void EnablePlayerMovement() { onEnablePlayerMovement.Raise(); }
  void ExperienceGained(int experience) { onExperienceGained.Raise(experience); }
  void PlayerLevelChange(int level) { onPlayerLevelChange.Raise(level); }
  void PlayerExperienceChange(int experience) { onPlayerExperienceChange.Raise(experience); }
};

}  // namespace game
