/*
 * Drives a level through routines that Start launches and that then wait independently of each
 * other: one for the intro and the hand-over of control, one for the task list, and one for the ad
 * object. Players, cameras and interface belong to the gameplay hub, so each routine looks the hub
 * or its settings up for itself. The skip button and the intro routine meet in the _skipCutscene
 * flag, which the intro loop checks once per frame. The end of the level comes from outside
 * through OnPlayerComplete, which collects both characters before progress is advanced and the
 * review level is compared.
 */
#include "game/Gameplay/LevelHandler/LevelHandler.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/QuestSystem/GameEventsManager.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

namespace {

// Walks the remote ad configuration one link at a time and returns null as soon as one is missing,
// so callers need a single check. The result points into the manager's own data and is not owned
// by the caller.
const InterstitialAds* InterstitialSettings() {
  AdManager* ads = AdManager::instance.Get();
  if (!ads || !ads->adsConfigData || !ads->adsConfigData->monetization || !ads->adsConfigData->monetization->ads)
    return nullptr;
  return &ads->adsConfigData->monetization->ads->interstitialAds;
}

// Uses world position and rotation, and leaves the object where it is when either side is missing.
void PlaceAt(engine::GameObject* who, engine::Transform* at) {
  if (who && at) who->transform()->SetPositionAndRotation(at->position(), at->rotation());
}

}  // namespace

void LevelHandler::Start() {
  // The catch covers what is thrown during this call. An exception raised after a routine has been
  // resumed by a later frame does not pass through here.
  try {
    // With a manager assigned, its list replaces the one bound from content; without one, the
    // bound list stays.
    if (freezeAbilityManager) freezeAbilitySystemProperties = freezeAbilityManager->freezeSystems;
    StartCoroutine(SpawnCharacters());
    StartCoroutine(InitializeQuest());
    const InterstitialAds* settings = InterstitialSettings();
    if (settings && settings->inGameAd && adObject) StartCoroutine(EnableAdObjectAfterTime());
  } catch (const std::exception& e) {
    engine::Log::Error("[LevelHandler] Error in Start: {0}\n{1}", e.what(), "");
  }
}

// Order matters here: characters are placed and abilities granted first, then the intro is waited
// out, then the intro objects go off before the characters come on, and control follows one second
// later. A missing hub ends the routine before anything is placed.
engine::Routine LevelHandler::SpawnCharacters() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (!hub) {
    engine::Log::Error("[LevelHandler] no gameplay hub");
    co_return;
  }
  GameplayUIStateManager* ui = hub->gameplayUIStateManager.Get();
  PlayerStateManager* players = hub->playerStateManager.Get();
  if (ui && ui->SkipCutsceneButton) {
    ui->SkipCutsceneButton->gameObject()->SetActive(true);
    // The button belongs to the hub's interface, not to this level, so the listener holds a Ref
    // and checks it before calling back into the level.
    engine::Ref<LevelHandler> self(this);
    skipListener_ = ui->SkipCutsceneButton->onClick.AddListener([self] {
      if (self) self->SkipCutscene();
    });
  }
  AppConstant::IsCutscenePLaying = false;
  hub->OnStartControlEnable(controlEnableOnStart);

  Player_1 = players->player1;
  Player_2 = players->player2;
  _bird = players->BirdNavMeshFollwer ? players->BirdNavMeshFollwer->gameObject() : nullptr;
  PlaceAt(Player_1, levelproperties.player_1.playerSpawnpoint);
  PlaceAt(Player_2, levelproperties.player_2.playerSpawnpoint);
  if (_bird && BirdProperties.BirdSpawnPoint) {
    _bird->transform()->SetLocalPosition(BirdProperties.BirdSpawnPoint->position());
    _bird->transform()->SetLocalRotation(BirdProperties.BirdSpawnPoint->rotation());
  }
  // Copies the current blend, changes its time alone and writes it back, which keeps the other
  // blend settings. The time is 0.1 while the level is set up and 1 once the intro is over.
  auto setBlend = [hub](float t) {
    if (!hub->cameraBrain) return;
    engine::CameraBlendDefinition d = hub->cameraBrain->defaultBlend();
    d.time = t;
    hub->cameraBrain->SetDefaultBlend(d);
  };
  setBlend(0.1f);

  // Only player 1 can receive the level's abilities. All four flags are written, false ones
  // included, so values from an earlier level do not carry over, and they must be set before the
  // two UI updates below.
  players->player1Data.hasFreezeAbility = isEnableFreezeAbility;
  players->player1Data.hasSmashAbility = isEnableSmashAbility;
  players->player2Data.hasFreezeAbility = false;
  players->player2Data.hasSmashAbility = false;
  players->UpdateFreezeUI();
  players->UpdateSmashUI();

  // Without a timeline the wait is zero and the loop is passed at once. A duration of 0.05 at 0.02
  // per frame ends after three frames, with -0.01 remaining; a skip ends it at the next check.
  double remaining = levelStartTimeline ? levelStartTimeline->duration() : 0.0;
  while (remaining > 0.0 && !_skipCutscene) {
    co_await engine::NextFrame();
    remaining -= engine::Time::deltaTime();
  }

  // Fires the reaction registered under _reciverName, so the door gets its signal even when the
  // intro was skipped. One frame passes per registered signal, matching or not, plus one at the
  // end: three signals take four frames.
  if (engine::SignalListener* door = _cutsceneDoor.Get()) {
    for (const std::string& signal : door->GetRegisteredSignals()) {
      if (signal == _reciverName)
        if (auto* reaction = door->GetReaction(signal)) reaction->Invoke();
      co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
  }

  AppConstant::IsCutscenePLaying = true;
  setBlend(1.f);
  if (ui) ui->FadeInOutEffect(1.f, ImageFadeEffect::FadeOut);
  if (levelStartTimeline) levelStartTimeline->gameObject()->SetActive(false);
  for (auto& o : TimelineData)
    if (o) o->SetActive(false);
  for (engine::GameObject* o : {Player_1.Get(), Player_2.Get(), _bird.Get()})
    if (o) o->SetActive(true);
  FirebaseFunnel::Ui_Interaction("Characters_Spawned");
  if (ui && ui->SkipCutsceneButton) {
    // The button outlives the intro, so this level's listener is removed by its stored id before
    // the button is hidden.
    ui->SkipCutsceneButton->onClick.RemoveListener(skipListener_);
    ui->SkipCutsceneButton->gameObject()->SetActive(false);
  }

  co_await engine::WaitForSeconds(1.f);

  hub->OnClickPlayerControlEnable();
  if (ui && ui->HudNavigationCanvas) ui->HudNavigationCanvas->SetEnabled(true);
  JsonHandler* record = JsonHandler::instance.Get();
  // The else branch also takes a missing record or a missing TutorialManager. In the latter case
  // there is no hint trigger to show, so the warning is logged and the Taplixs button is still
  // enabled.
  if (record && record->_gameData.IsTutorialComplete && ui && ui->TutorialManager) {
    ui->TutorialManager->gameObject()->SetActive(true);
    ui->EnableGameplayUI(GameplayUIStateManager::EnableUI::TutorialButton);
  } else if (ui) {
    engine::GameObject* book = ui->TutorialManager ? ui->TutorialManager->HintSystemTrigger.Get() : nullptr;
    if (book) book->SetActive(true);
    else engine::Log::Warning("HintSystemTrigger is not assigned!");
    ui->EnableGameplayUI(GameplayUIStateManager::EnableUI::TaplixsButton);
  }
  if (ui && ui->OnBoardingPanel) ui->OnBoardingPanel->SetActive(true);
  players->UpdateCharacterData();
  co_await engine::NextFrame();
}

// Does not stop the timeline itself: it raises the flag that the loop in SpawnCharacters watches,
// and that routine does the clean-up.
void LevelHandler::SkipCutscene() {
  _skipCutscene = true;
  if (AudioManager* audio = AudioManager::Instance.Get())
    audio->PlaySound("UI_Click_1", AudioSourceType::Sound, false, 1.f, 1.f);
  StartCoroutine(CutsceneEndEvent());
}

engine::Routine LevelHandler::CutsceneEndEvent() {
  co_await engine::WaitForEndOfFrame();
  FirebaseFunnel::Ui_Interaction("CutScene_End");
}

// The quest is read from questObject about a second after the start, which leaves
// LevelHandlerForVariant time to replace it in its own Start. Reading it earlier would make the
// result depend on component order.
engine::Routine LevelHandler::InitializeQuest() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayLevelsHandler* loader = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  if (loader && loader->currentSeasonIndex == 2) loader->currentLevelHandler = this;
  co_await engine::WaitForSeconds(0.5f);
  // The hub is looked up again because it may have changed or gone during the wait.
  hub = FiniteStateHandler::instance.Get();
  if (hub && hub->questManagerParent) hub->questManagerParent->SetActive(true);
  co_await engine::WaitForSeconds(0.5f);
  GameEventsManager* events = GameEventsManager::instance.Get();
  if (!events || !events->questEvents) {
    engine::Log::Warning("[LevelHandler] No game events manager: the task list is not started");
    co_return;
  }
  if (QuestInfoSO* quest = questObject.Get()) events->questEvents->StartQuest(quest->id);
  else engine::Log::Warning("[LevelHandler] The level has no task list");
  // Sent even when the level has no quest of its own.
  events->QuestLogStartTaskPressed();
}

// Start has already checked that the ad is enabled; the settings are fetched again here just for
// the delay, which falls back to zero. The object is checked after the wait, since it may be gone
// by then.
engine::Routine LevelHandler::EnableAdObjectAfterTime() {
  const InterstitialAds* settings = InterstitialSettings();
  co_await engine::WaitForSeconds(settings ? settings->inGameAdTimer : 0.f);
  if (adObject) adObject->SetActive(true);
}

// Null or an unknown object raises no flag, and a repeated report from one character changes
// nothing while the other is still missing.
void LevelHandler::OnPlayerComplete(engine::GameObject* player) {
  if (player && player == Player_1.Get()) isPlayer1Complete = true;
  if (player && player == Player_2.Get()) isPlayer2Complete = true;
  if (isPlayer1Complete && isPlayer2Complete) OnBothPlayersComplete();
}

// With 7 saved, finishing level 3 moves the index to 4 and leaves the save alone; finishing level
// 7 makes both 8. An index above the saved level changes nothing.
void LevelHandler::AdvanceProgress(bool saveTwice) {
  JsonHandler* record = JsonHandler::instance.Get();
  if (!record) {
    engine::Log::Error("[LevelHandler] no saved record");
    return;
  }
  int& i = LevelSelectionManager::currentLevelIndex;
  const int h = record->GetLevelData();
  if (i < h) {
    ++i;
  } else if (i == h) {
    record->SetLevel(h + 1);
    i = h + 1;
    if (saveTwice) record->SaveJsonData();
  }
}

// Progress must advance before the review check, which compares the saved level and not the one
// just played. With a review level of 5, finishing level 4 as the highest unlocked raises the save
// to 5 and triggers the request.
void LevelHandler::OnBothPlayersComplete() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  if (ui) {
    ui->FadeInOutEffect(0.5f, ImageFadeEffect::FadeIn);
    ui->SwitchLevelCompletionUI();
  }
  AdvanceProgress(true);
  // The review level comes from the in-app record, read only when it arrived.
  AdManager* ads = AdManager::instance.Get();
  JsonHandler* record = JsonHandler::instance.Get();
  if (!ads || !ads->inappConfigData || !ads->inappConfigData->innapp_panel_config || !record) return;
  if (record->GetLevelData() == ads->inappConfigData->innapp_panel_config->google_review_level && hub &&
      hub->inAppRate)
    hub->inAppRate->RateAndReview();
}

// Player_1, Player_2 and _bird are left out because SpawnCharacters fills them from the hub. The
// names are plain strings, so renaming a member does not change the name it is bound under.
void LevelHandler::Bind(engine::ClassBinder<LevelHandler>& b) {
  using H = LevelHandler;
  b.Field("controlEnableOnStart", &H::controlEnableOnStart)
      .Field("levelproperties", &H::levelproperties)
      .Field("BirdProperties", &H::BirdProperties)
      .Field("levelStartTimeline", &H::levelStartTimeline)
      .Field("TimelineData", &H::TimelineData)
      .Field("questObject", &H::questObject)
      .Field("levelCompletionTrigger", &H::levelCompletionTrigger)
      .Field("levelCompletorCounter", &H::levelCompletorCounter)
      .Field("adObject", &H::adObject)
      .Field("LevelHint", &H::LevelHint)
      .Field("riddleDescriptionWordId", &H::riddleDescriptionWordId, {.names = engine::ContentName::Word})
      .Field("RiddleicutreSprite", &H::RiddleicutreSprite)
      .Field("HintPicutreSprite", &H::HintPicutreSprite)
      .Field("doorOpenPlayerLimit", &H::doorOpenPlayerLimit)
      .Field("isFirstTimeTrigger", &H::isFirstTimeTrigger)
      .Field("isDoorOpen", &H::isDoorOpen)
      .Field("doorOpenCounter", &H::doorOpenCounter)
      .Field("isEnableFreezeAbility", &H::isEnableFreezeAbility)
      .Field("freezeAbilitySystemProperties", &H::freezeAbilitySystemProperties)
      .Field("freezeAbilityManager", &H::freezeAbilityManager)
      .Field("isEnableSmashAbility", &H::isEnableSmashAbility)
      .Field("_cutsceneDoor", &H::_cutsceneDoor)
      .Field("_reciverName", &H::_reciverName)
      .Field("UsingFadeObjects", &H::UsingFadeObjects)
      .Method("SkipCutscene", &H::SkipCutscene)
      .Method("SpawnCharacters", &H::SpawnCharacters)
      .Method("InitializeQuest", &H::InitializeQuest)
      .Method("EnableAdObjectAfterTime", &H::EnableAdObjectAfterTime)
      .Method("OnBothPlayersComplete", &H::OnBothPlayersComplete);
}

}  // namespace game
