/*
 * Turns hub events into changes of the current level's task list. Start builds the map, places the
 * step of a list resumed in progress and announces its state; Update moves a waiting list to
 * CAN_START, and the start, advance and finish events carry it on to FINISHED. State changes go
 * through ChangeQuestState, which writes the state first and then tells the hub's listeners.
 * placedSteps_ remembers the object last placed for a list, so a start event can tell whether the
 * current step is already in the scene.
 */
#include "game/Gameplay/QuestSystem/QuestManager.h"

#include <exception>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "engine/reflect/JsonRecord.h"
#include "game/Gameplay/QuestSystem/GameEventsManager.h"
#include "game/Gameplay/QuestSystem/QuestStep.h"

namespace game {

void QuestManager::OnEnable() {
  GameEventsManager* hub = GameEventsManager::instance.Get();
  // The subscriptions are taken together or not at all, so OnDisable never has to undo half a set.
  if (!hub || !hub->questEvents || !hub->playerEvents) {
    engine::Log::Warning("QuestManager: no game events manager to listen to");
    return;
  }
  // Remembered so that OnDisable unsubscribes from the hub that issued these handles, even if the
  // instance has changed by then.
  subscribedHub_ = hub;
  QuestEvents& q = *hub->questEvents;
  startHandle_ = q.onStartQuest.Subscribe([this](std::string id) { StartQuest(id); });
  advanceHandle_ = q.onAdvanceQuest.Subscribe([this](std::string id) { AdvanceQuest(id); });
  finishHandle_ = q.onFinishQuest.Subscribe([this](std::string id) { FinishQuest(id); });
  stepHandle_ = q.onQuestStepStateChange.Subscribe(
      [this](std::string id, int index, QuestStepState state) { QuestStepStateChange(id, index, state); });
  levelHandle_ = hub->playerEvents->onPlayerLevelChange.Subscribe([this](int level) { PlayerLevelChange(level); });
}

void QuestManager::OnDisable() {
  GameEventsManager* hub = subscribedHub_.Get();
  // Forgotten before the early return below, so a later OnEnable starts clean; the local pointer
  // still serves the unsubscribes.
  subscribedHub_.Reset();
  if (!hub || !hub->questEvents || !hub->playerEvents) return;
  hub->questEvents->onStartQuest.Unsubscribe(startHandle_);
  hub->questEvents->onAdvanceQuest.Unsubscribe(advanceHandle_);
  hub->questEvents->onFinishQuest.Unsubscribe(finishHandle_);
  hub->questEvents->onQuestStepStateChange.Unsubscribe(stepHandle_);
  hub->playerEvents->onPlayerLevelChange.Unsubscribe(levelHandle_);
}

void QuestManager::Start() {
  questMap = CreateQuestMap();
  for (auto& [id, quest] : questMap) {
    // Placed before the state is announced, and recorded in placedSteps_, where StartQuest will
    // find it.
    if (quest->state == QuestState::IN_PROGRESS) PlaceCurrentStep(*quest);
    if (GameEventsManager* hub = GameEventsManager::instance.Get(); hub && hub->questEvents)
      hub->questEvents->QuestStateChange(quest.get());
  }
}

// CheckRequirementsMet returns true, so a waiting list passes to CAN_START on the first frame that
// sees it, with one event; later frames skip it.
void QuestManager::Update() {
  for (auto& [id, quest] : questMap)
    if (quest->state == QuestState::REQUIREMENTS_NOT_MET && CheckRequirementsMet(*quest))
      ChangeQuestState(id, QuestState::CAN_START);
}

void QuestManager::OnApplicationQuit() {
  for (auto& [id, quest] : questMap) SaveQuest(*quest);
}

// The map gets at most one entry, the current level's. Without a level it stays empty, and the
// event handlers then log an unknown id and return.
std::map<std::string, std::unique_ptr<Quest>> QuestManager::CreateQuestMap() {
  std::map<std::string, std::unique_ptr<Quest>> map;
  QuestInfoSO* info = QuestStep::CurrentQuestInfo();
  if (!info) {
    engine::Log::Warning("QuestManager: the current level has no task list");
    return map;
  }
  map[info->id] = LoadQuest(info);
  return map;
}

std::unique_ptr<Quest> QuestManager::LoadQuest(QuestInfoSO* questInfo) {
  const std::string& id = questInfo->id;
  if (!loadQuestState || !engine::Prefs::HasKey(id)) return std::make_unique<Quest>(questInfo);
  const int steps = static_cast<int>(questInfo->questStepPrefabs.size());
  try {
    std::optional<QuestData> data = engine::FromJson<QuestData>(engine::Prefs::GetString(id), id);
    if (!data) return std::make_unique<Quest>(questInfo);
    const int index = data->questStepIndex;
    // With three steps: index -1 throws; index 3 starts afresh; index 2 with two saved states
    // throws, since 2 is not below 2; index 1 with two saved states loads, with the length warning
    // below. The finished test comes before the state count, so a finished record with too few
    // states is no error.
    if (index < 0) throw engine::JsonError("questStepIndex " + std::to_string(index) + " is negative");
    if (data->state == QuestState::FINISHED || index >= steps) {
      engine::Log::Info("Quest {0} was saved done (step {1} of {2}); it starts afresh", id, index, steps);
      return std::make_unique<Quest>(questInfo);
    }
    if (index >= static_cast<int>(data->questStepStates.size()))
      throw engine::JsonError("its step states do not reach step " + std::to_string(index));
    if (static_cast<int>(data->questStepStates.size()) != steps)
      engine::Log::Warning(
          "Quest Step Prefabs and Quest Step States are of different lengths. This indicates something changed with "
          "the QuestInfo and the saved data is now out of sync. Reset your data - as this might cause issues. "
          "QuestId: {0}",
          id);
    return std::make_unique<Quest>(questInfo, data->state, index, std::move(data->questStepStates));
  } catch (const std::exception& e) {
    // Lands here for the errors thrown above as well as for failures while parsing, so the caller
    // gets a usable list either way.
    engine::Log::Error("Failed to load quest with id {0}: {1}; a fresh list is used", id, e.what());
    return std::make_unique<Quest>(questInfo);
  }
}

// Caught per list, so that one failed save does not stop the loop in OnApplicationQuit.
void QuestManager::SaveQuest(const Quest& quest) {
  try {
    engine::Prefs::SetString(quest.id(), engine::ToJson(quest.GetQuestData()));
  } catch (const std::exception& e) {
    engine::Log::Error("Failed to save quest with id {0}: {1}", quest.id(), e.what());
  }
}

// The map keeps ownership of the result. Null follows an unknown id, and callers must test for it.
Quest* QuestManager::GetQuestById(const std::string& id) {
  auto it = questMap.find(id);
  if (it != questMap.end()) return it->second.get();
  engine::Log::Error("ID not found in the Quest Map: {0}", id);
  return nullptr;
}

// Raises the event even when the state is unchanged; QuestStepStateChange relies on this.
void QuestManager::ChangeQuestState(const std::string& id, QuestState state) {
  Quest* quest = GetQuestById(id);
  if (!quest) return;
  quest->state = state;
  if (GameEventsManager* hub = GameEventsManager::instance.Get(); hub && hub->questEvents)
    hub->questEvents->QuestStateChange(quest);
}

// The placed object counts if it still exists, is unfinished and carries the list's current index.
// A step left over from an earlier index fails the last test.
bool QuestManager::HasLiveCurrentStep(const Quest& quest) const {
  auto it = placedSteps_.find(quest.id());
  engine::GameObject* step = it == placedSteps_.end() ? nullptr : it->second.Get();
  QuestStep* questStep = step ? step->GetComponent<QuestStep>() : nullptr;
  return questStep && !questStep->isFinished && questStep->stepIndex == quest.currentQuestStepIndex;
}

void QuestManager::PlaceCurrentStep(Quest& quest) {
  if (engine::GameObject* step = quest.InstantiateCurrentQuestStep(transform())) placedSteps_[quest.id()] = step;
}

void QuestManager::StartQuest(const std::string& id) {
  Quest* quest = GetQuestById(id);
  if (!quest) return;
  if (!HasLiveCurrentStep(*quest)) PlaceCurrentStep(*quest);
  ChangeQuestState(id, QuestState::IN_PROGRESS);
}

// With three steps, going from index 0 to 1 places step 1 and raises no state event; going from 2
// to 3 leaves no step to place, so the list becomes FINISHED. The call comes from inside
// FinishQuestStep, while the old step's object is still there.
void QuestManager::AdvanceQuest(const std::string& id) {
  Quest* quest = GetQuestById(id);
  if (!quest) return;
  quest->MoveToNextStep();
  if (quest->CurrentStepExists()) PlaceCurrentStep(*quest);
  else ChangeQuestState(id, QuestState::FINISHED);
}

void QuestManager::FinishQuest(const std::string& id) { ChangeQuestState(id, QuestState::FINISHED); }

void QuestManager::QuestStepStateChange(const std::string& id, int stepIndex, const QuestStepState& state) {
  Quest* quest = GetQuestById(id);
  if (!quest) return;
  quest->StoreQuestStepState(state, stepIndex);
  // Sets the state it already has, purely to tell listeners that the stored step state changed.
  ChangeQuestState(id, quest->state);
}

void QuestManager::Bind(engine::ClassBinder<QuestManager>& b) {
  b.Field("loadQuestState", &QuestManager::loadQuestState)
      .Field("currentQuestIndex", &QuestManager::currentQuestIndex)
      .Field("currentPlayerLevel", &QuestManager::currentPlayerLevel)
      .Method("StartQuest", &QuestManager::StartQuest)
      .Method("AdvanceQuest", &QuestManager::AdvanceQuest)
      .Method("FinishQuest", &QuestManager::FinishQuest);
}

}  // namespace game
