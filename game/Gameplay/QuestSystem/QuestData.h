#pragma once
// The saved form of one task list, stored as JSON under the list's id when the application quits.
#include <vector>

#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/QuestSystem/QuestState.h"
#include "game/Gameplay/QuestSystem/QuestStepState.h"

namespace game {

class QuestData {
 public:
  QuestState state = QuestState::REQUIREMENTS_NOT_MET;
  int questStepIndex = 0;
  std::vector<QuestStepState> questStepStates;

  static void Bind(engine::ClassBinder<QuestData>& b) {
    b.Field("state", &QuestData::state)
        .Field("questStepIndex", &QuestData::questStepIndex)
        .Field("questStepStates", &QuestData::questStepStates);
  }
};

}  // namespace game
