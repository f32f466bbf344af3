/*
 * Holds one quest's progress: its state, the index of the current step and a saved state for each
 * step. The step templates come from the quest's info asset, while the progress lives here.
 * InstantiateCurrentQuestStep hands saved state to a new step object, StoreQuestStepState takes
 * changes back, and GetQuestData copies the whole for saving. A quest without info has an empty id
 * and no steps.
 */
#include "game/Gameplay/QuestSystem/Quest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneFile.h"
#include "game/Gameplay/QuestSystem/QuestStep.h"

namespace game {

namespace {
// id() returns a reference, so the empty id needs an object that outlives the call; a temporary
// would dangle.
const std::string kNoId;
}

Quest::Quest(QuestInfoSO* questInfo) : info(questInfo) {
  questStepStates.resize(static_cast<size_t>(stepCount()));
}

// The saved states are taken as they come and not resized, so their number may differ from the
// step count. That is why later code checks the index against both lists.
Quest::Quest(QuestInfoSO* questInfo, QuestState questState, int currentStepIndex, std::vector<QuestStepState> stepStates)
    : info(questInfo), state(questState), currentQuestStepIndex(currentStepIndex), questStepStates(std::move(stepStates)) {}

const std::string& Quest::id() const { return info ? info->id : kNoId; }

int Quest::stepCount() const { return info ? static_cast<int>(info->questStepPrefabs.size()) : 0; }

// An index equal to the step count means that the steps are used up: with three steps 0 to 2 exist
// and 3 does not.
bool Quest::CurrentStepExists() const { return currentQuestStepIndex >= 0 && currentQuestStepIndex < stepCount(); }

engine::GameObject* Quest::GetCurrentQuestStepPrefab() const {
  if (CurrentStepExists()) return info->questStepPrefabs[static_cast<size_t>(currentQuestStepIndex)].Get();
  engine::Log::Warning(
      "Tried to get quest step prefab, but stepIndex was out of range indicating that there's no current step: "
      "QuestId={0}, stepIndex={1}",
      id(), currentQuestStepIndex);
  return nullptr;
}

engine::GameObject* Quest::InstantiateCurrentQuestStep(engine::Transform* parent) {
  engine::GameObject* prefab = GetCurrentQuestStepPrefab();
  if (!prefab) return nullptr;
  engine::GameObject* step = engine::Instantiate(prefab, parent);
  if (!step) return nullptr;
  QuestStep* questStep = step->GetComponent<QuestStep>();
  // The object has already been created, so it stays in the scene and is returned, but without
  // quest id, index or saved state.
  if (!questStep) {
    engine::Log::Error("Quest step template '{0}' of quest {1} carries no quest step", prefab->name(), id());
    return step;
  }
  const size_t i = static_cast<size_t>(currentQuestStepIndex);
  // A step beyond the saved list starts with an empty state.
  questStep->InitializeQuestStep(id(), currentQuestStepIndex, i < questStepStates.size() ? questStepStates[i].state : "");
  return step;
}

void Quest::StoreQuestStepState(const QuestStepState& questStepState, int stepIndex) {
  // An index outside the saved list is logged and the update dropped; the list does not grow.
  if (stepIndex >= 0 && stepIndex < static_cast<int>(questStepStates.size())) {
    questStepStates[static_cast<size_t>(stepIndex)].state = questStepState.state;
    questStepStates[static_cast<size_t>(stepIndex)].status = questStepState.status;
    return;
  }
  engine::Log::Warning("Tried to access quest step data, but stepIndex was out of range: Quest Id = {0}, Step Index = {1}",
                       id(), stepIndex);
}

QuestData Quest::GetQuestData() const {
  QuestData data;
  data.state = state;
  data.questStepIndex = currentQuestStepIndex;
  data.questStepStates = questStepStates;
  return data;
}

std::string Quest::GetFullStatusText() const {
  if (state == QuestState::REQUIREMENTS_NOT_MET) return "Requirements are not yet met to start this quest.";
  if (state == QuestState::CAN_START) return "This quest can be started!";
  std::string text;
  // Steps before the current one are struck through and the current one is added plain. With index
  // 2 and three states, the first two are struck and the third is plain; with index 3 all three
  // are struck and no current line follows. The smaller of the two numbers keeps a short saved
  // list from being read past its end.
  const int shown = std::min<int>(currentQuestStepIndex, static_cast<int>(questStepStates.size()));
  for (int i = 0; i < shown; ++i) text += "<s>" + questStepStates[static_cast<size_t>(i)].status + "</s>\n";
  if (CurrentStepExists() && currentQuestStepIndex < static_cast<int>(questStepStates.size()))
    text += questStepStates[static_cast<size_t>(currentQuestStepIndex)].status;
  if (state == QuestState::FINISHED) text += "The quest has been completed!";
  else if (state == QuestState::CAN_FINISH) text += "The quest is ready to be turned in.";
  return text;
}

}  // namespace game
