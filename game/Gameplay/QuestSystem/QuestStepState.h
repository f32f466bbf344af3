#pragma once
// The saved state of one step: two strings a step may use; empty in the game.
#include <string>

#include "engine/reflect/ClassBinder.h"

namespace game {

class QuestStepState {
 public:
  std::string state;
  std::string status;

  static void Bind(engine::ClassBinder<QuestStepState>& b) {
    b.Field("state", &QuestStepState::state).Field("status", &QuestStepState::status);
  }
};

}  // namespace game
