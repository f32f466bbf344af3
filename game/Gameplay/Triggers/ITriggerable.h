#pragma once
// The contract of every interactive object: who may set it off, how, and the two calls the
// player's trigger handler makes on it. Slot order matters to nothing in code, but is kept as
// the objects declare it.
#include "engine/core/GameObject.h"
#include "game/Gameplay/Player/PlayerEnums.h"

namespace game {

// How an interactive object is set off.
enum class TriggerAction { None = 0, AutoAction = 1, GetButtonDown = 2 };

// Which character may set an interactive object off: `PlayerPerformTriggerAction` of the players.

class ITriggerable {
 public:
  virtual ~ITriggerable() = default;
  virtual PlayerPerformTriggerAction PlayerTriggerAction() = 0;
  virtual TriggerAction Action() = 0;
  // `player` is the player object whose handler dispatched.
  virtual void PerformAction(engine::GameObject* player) = 0;
  virtual void PerformActionOnExit(engine::GameObject* player) = 0;
};

}  // namespace game
