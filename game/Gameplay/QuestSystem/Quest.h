#pragma once
// Quest: a running task list built from its asset, fresh or from a saved record. The current
// step index equals the number of steps once every step is done.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/QuestSystem/QuestData.h"
#include "game/Gameplay/QuestSystem/QuestInfoSO.h"
#include "game/Gameplay/QuestSystem/QuestState.h"
#include "game/Gameplay/QuestSystem/QuestStepState.h"

namespace game {

class Quest {
 public:
  engine::Ref<QuestInfoSO> info;
  QuestState state = QuestState::REQUIREMENTS_NOT_MET;
  int currentQuestStepIndex = 0;
  std::vector<QuestStepState> questStepStates;

  // A fresh list: one empty step state per step template.
  explicit Quest(QuestInfoSO* questInfo);
  Quest(QuestInfoSO* questInfo, QuestState questState, int currentStepIndex, std::vector<QuestStepState> stepStates);

  const std::string& id() const;
  int stepCount() const;
  void MoveToNextStep() { ++currentQuestStepIndex; }
  bool CurrentStepExists() const;
  // Places the current step under `parent` and initialises it; the placed object, or none.
  engine::GameObject* InstantiateCurrentQuestStep(engine::Transform* parent);
  engine::GameObject* GetCurrentQuestStepPrefab() const;
  void StoreQuestStepState(const QuestStepState& questStepState, int stepIndex);
  QuestData GetQuestData() const;
  std::string GetFullStatusText() const;
};

}  // namespace game
