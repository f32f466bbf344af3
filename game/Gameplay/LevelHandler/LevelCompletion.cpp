/*
 * Plays out the ways a level ends: arrival at the exit, a solved puzzle, the season's closing
 * timeline, and failure by box or death. The timed sequences take control away or show a screen,
 * wait, and then look up the hub, screen or level again, since these may be gone after a wait.
 * Exit arrivals are counted until enough characters are through, the season ending advances
 * progress directly, and each failure ends in the hub's OnGameLevelFailed.
 */
#include "game/Gameplay/LevelHandler/LevelCompletion.h"

#include <string>

#include "engine/character/Character.h"
#include "engine/character/CharacterController.h"
#include "engine/core/Log.h"
#include "engine/device/DesignAnalytics.h"
#include "engine/physics/Collider.h"
#include "engine/character/SplineMover.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

// Gives null when the hub, its loader or the loaded level is missing, so callers test one pointer
// instead of three.
LevelHandler* CurrentLevel() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayLevelsHandler* loader = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  return loader ? loader->currentLevelHandler.Get() : nullptr;
}

namespace {

engine::GameObject* Bird() {
  FiniteStateHandler* hub = Hub();
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  return players && players->BirdNavMeshFollwer ? players->BirdNavMeshFollwer->gameObject() : nullptr;
}
void LoadInterstitial(InterstitialPlacement placement) {
  if (AdManager* ads = AdManager::instance.Get()) ads->LoadInterstitialAd(placement);
}

}  // namespace

// Takes 2.5 s: the door clip starts at 1.5 s, and at 2.5 s the exit trigger goes on and control
// returns. The flag is set before the first wait, so it already reads true while the scene plays.
engine::Routine PuzzleLevelCompletion::LevelCompletionSequence() {
  isCompleted = true;
  if (virtualCamera) virtualCamera->SetActive(true);
  if (FiniteStateHandler* hub = Hub()) hub->OnClickCutscenePanelEnable();
  co_await engine::WaitForSeconds(1.5f);
  // A missing door or clip skips only the animation; the waits still run and the exit is still
  // enabled.
  if (Door)
    if (auto* clip = Door->GetComponent<engine::TweenClip>()) clip->PlayById("DL");
  co_await engine::WaitForSeconds(1.f);
  if (LevelHandler* level = CurrentLevel(); level && level->levelCompletionTrigger) {
    level->levelCompletionTrigger->SetActive(true);
    engine::Log::Info("Came Here");
  }
  if (FiniteStateHandler* hub = Hub()) hub->OnClickPlayerControlEnable();
  if (virtualCamera) virtualCamera->SetActive(false);
  engine::Log::Info("Level Completion Ended");
}

void PuzzleLevelCompletion::Bind(engine::ClassBinder<PuzzleLevelCompletion>& b) {
  using H = PuzzleLevelCompletion;
  b.Field("virtualCamera", &H::virtualCamera)
      .Field("Door", &H::Door)
      .Field("isCompleted", &H::isCompleted)
      .Method("LevelCompletionSequence", &H::LevelCompletionSequence);
}

// Each player has its own flag, so the trigger fires once per player and one arrival does not
// block the other. Objects that are neither player are ignored.
void GameCompletionTrigger::PerformAction(engine::GameObject* character) {
  FiniteStateHandler* hub = Hub();
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  if (!players || !character) return;
  bool* flag = nullptr;
  if (character == players->player1.Get()) flag = &player1Triggered;
  else if (character == players->player2.Get()) flag = &player2Triggered;
  if (!flag || *flag) return;
  *flag = true;
  StartCoroutine(OnLevelCompletion(character));
}

// The scene runs 5.7 s in all: the walk starts at 1.7 s, the character is hidden at 3.2 s, and
// control returns at the end. The character is passed as a Ref because the routine outlives the
// call that started it.
engine::Routine GameCompletionTrigger::OnLevelCompletion(engine::Ref<engine::GameObject> character) {
  AppConstant::IsLevelCompletorButton = true;
  // Placed and turned at the starting point first, because the automatic walk simply goes forward
  // from there.
  if (startingPoint && character)
    character->transform()->SetPositionAndRotation(startingPoint->position(), startingPoint->rotation());
  if (FiniteStateHandler* hub = Hub()) hub->OnClickCutscenePanelEnable();
  if (engine::GameObject* bird = Bird()) bird->SetActive(false);
  co_await engine::WaitForSeconds(0.2f);
  if (levelCompletorVC) levelCompletorVC->SetActive(true);
  co_await engine::WaitForSeconds(1.5f);
  engine::CharacterController* controller = character ? character->GetComponent<engine::CharacterController>() : nullptr;
  if (controller) controller->SetAutoWalkForward(true, 1.f);
  co_await engine::WaitForSeconds(1.5f);
  // Fetched again because the character may have been destroyed during the wait, which would leave
  // the earlier pointer dangling.
  controller = character ? character->GetComponent<engine::CharacterController>() : nullptr;
  if (controller) controller->SetAutoWalkForward(false);
  if (character) character->SetActive(false);
  co_await engine::WaitForSeconds(2.f);
  // With one character now hidden, the player can no longer switch by button; the switch below
  // calls the hub directly.
  if (GameplayUIStateManager* ui = Screen(); ui && ui->gameplayUIPanel && ui->gameplayUIPanel->ControlChangeButton)
    ui->gameplayUIPanel->ControlChangeButton->SetInteractable(false);
  co_await engine::WaitForSeconds(0.5f);
  if (levelCompletorVC) levelCompletorVC->SetActive(false);
  FiniteStateHandler* hub = Hub();
  if (!hub) co_return;
  hub->OnClickPlayerControlEnable();
  PlayerStateManager* players = hub->playerStateManager.Get();
  // Switches only if the arrived character is still the controlled one. If player 1 arrives while
  // player 2 is in control, a switch here would hand control to the hidden player 1.
  if (players && character && players->CurrentPlayer() == character->transform()) {
    hub->OnClickControlChange();
    LoadInterstitial(InterstitialPlacement::LevelCompletePanelButtons);
  }
  // Reported last, after the cutscene is over and control has been handed back.
  if (LevelHandler* level = CurrentLevel()) level->OnPlayerComplete(character);
}

void GameCompletionTrigger::Bind(engine::ClassBinder<GameCompletionTrigger>& b) {
  using H = GameCompletionTrigger;
  // The two per-player flags are left unbound, as they are run state.
  b.Base<TriggerHandler>()
      .Field("inputAction", &H::inputAction)
      .Field("playerSelection", &H::playerSelection)
      .Field("startingPoint", &H::startingPoint)
      .Field("levelCompletorVC", &H::levelCompletorVC);
}

// Enabling this trigger turns on the spline movers of both players, whichever one is controlled.
void SplineGameCompletionTrigger::OnEnable() {
  FiniteStateHandler* hub = Hub();
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  if (!players) return;
  for (PlayerData* d : {&players->player1Data, &players->player2Data})
    if (d->splineMover) d->splineMover->SetEnabled(true);
}

void SplineGameCompletionTrigger::PerformAction(engine::GameObject*) {
  engine::Log::Info("Game Completion!!");
  StartCoroutine(OnLevelCompletion());
}

// Each call counts as one arrival. With a limit of 2, the first raises the counter to 1 and stops;
// the second reaches 2 and ends the level. The equality lets a further arrival, at 3, pass without
// advancing progress again.
engine::Routine SplineGameCompletionTrigger::OnLevelCompletion() {
  co_await engine::WaitForSeconds(2.f);
  LevelHandler* level = CurrentLevel();
  if (!level) co_return;
  if (++level->levelCompletorCounter != level->doorOpenPlayerLimit) co_return;
  if (GameplayUIStateManager* ui = Screen()) ui->FadeInOutEffect(0.5f, ImageFadeEffect::FadeIn);
  // Matches the 0.5 s fade, so the completion screen appears once the fade is done.
  co_await engine::WaitForSeconds(0.5f);
  if (GameplayUIStateManager* ui = Screen()) ui->SwitchLevelCompletionUI();
  LevelHandler::AdvanceProgress(true);
}

void SplineGameCompletionTrigger::Bind(engine::ClassBinder<SplineGameCompletionTrigger>& b) {
  using H = SplineGameCompletionTrigger;
  b.Base<TriggerHandler>().Field("inputAction", &H::inputAction).Field("playerSelection", &H::playerSelection);
}

// Hides both players, plays the timeline for its full length, then records the result and leaves
// for the main menu. The save comes before the scene change is requested.
engine::Routine SeasonCompletionHandler::PlayTimeline() {
  FiniteStateHandler* hub = Hub();
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  if (players) {
    if (players->player1) players->player1->SetActive(false);
    if (players->player2) players->player2->SetActive(false);
  }
  if (hub) hub->OnClickCutscenePanelEnable();
  // Without a timeline the duration is 0 and the ending goes straight on to the fade and the save.
  const double duration = timeline ? timeline->duration() : 0.0;
  if (timeline) timeline->gameObject()->SetActive(true);
  co_await engine::WaitForSeconds(static_cast<float>(duration));
  if (timeline) timeline->gameObject()->SetActive(false);
  GameplayUIStateManager* ui = Screen();
  if (ui) ui->FadeInOutEffect(0.5f, ImageFadeEffect::FadeIn);
  // The name is built before AdvanceProgress runs, so it is that of the level just finished: index
  // 0 gives Level_1.
  engine::DesignAnalytics::AddProgressionEvent(engine::ProgressionStatus::Complete,
                                               "Level_" + std::to_string(LevelSelectionManager::currentLevelIndex + 1));
  LevelHandler::AdvanceProgress(false);
  if (JsonHandler* record = JsonHandler::instance.Get()) {
    // Finishing season 1 unlocks at least season 2; a further unlock is never taken back.
    if (record->_gameData.unlockSeason < 1) record->_gameData.unlockSeason = 1;
    // Saves even when the season was already unlocked.
    record->SaveJsonData();
  }
  if (ui) ui->SwitchToLoadingScreen("MainMenu");
}

void SeasonCompletionHandler::Bind(engine::ClassBinder<SeasonCompletionHandler>& b) {
  using H = SeasonCompletionHandler;
  b.Field("inputAction", &H::inputAction).Field("playerSelection", &H::playerSelection).Field("timeline", &H::timeline);
}

// Only colliders whose object is tagged Box count; players passing through do nothing here.
void LevelFailedOnBoxTrigger::OnTriggerEnter(engine::Collider* other) {
  if (other && other->gameObject()->CompareTag("Box")) StartCoroutine(FailAfterDelay());
}

engine::Routine LevelFailedOnBoxTrigger::FailAfterDelay() {
  co_await engine::WaitForSeconds(0.2f);
  if (FiniteStateHandler* hub = Hub()) hub->OnGameLevelFailed();
}

// Health drops to zero at once, while the failure follows 2.5 s later. Invoke goes by name, so the
// string must match the one in Bind.
void PlayerDeathEvent::PlayerDied() {
  if (auto* character = GetComponent<engine::Character>()) character->SetCurrentHealth(0.f);
  Invoke("OnPlayerDied", 2.5f);
}

void PlayerDeathEvent::OnPlayerDied() {
  if (FiniteStateHandler* hub = Hub()) hub->OnGameLevelFailed();
}

void PlayerDeathEvent::Bind(engine::ClassBinder<PlayerDeathEvent>& b) {
  b.Method("PlayerDied", &PlayerDeathEvent::PlayerDied).Method("OnPlayerDied", &PlayerDeathEvent::OnPlayerDied);
}

// A character already at zero health is ignored, so a dead body touching the trigger does not
// start a second failure. In lava the failure comes after 3.05 s, 0.55 s of fire and then 2.5 s;
// elsewhere it comes after 2.5 s.
engine::Routine PlayerDiedInTunnelLava::ActionToDo(engine::Ref<engine::GameObject> character) {
  engine::Character* body = character ? character->GetComponent<engine::Character>() : nullptr;
  if (!body || body->currentHealth() <= 0.f) co_return;
  if (GameplayUIStateManager* ui = Screen()) ui->SwitchWastedCutSceneUI();
  LoadInterstitial(InterstitialPlacement::LevelFailPanelButtons);
  if (IsPlayerInLava) {
    if (playerFireParticle) playerFireParticle->SetActive(true);
    co_await engine::WaitForSeconds(0.55f);
  }
  // Looked up after the optional lava wait, during which the hub or the character may have gone.
  FiniteStateHandler* hub = Hub();
  if (!hub || !character) co_return;
  hub->UnparentIfNecessary(character);
  // Health is zeroed only after the fire has played, and before the players' data is updated.
  if (auto* c = character->GetComponent<engine::Character>()) c->SetCurrentHealth(0.f);
  if (PlayerStateManager* players = hub->playerStateManager.Get()) {
    players->UpdateCharacterData();
    // Keeps which of the characters died, beyond the end of this routine.
    players->ReviveDeadPlayer = character;
  }
  // The follow camera stays frozen when this routine ends; nothing here releases it.
  if (hub->followCamera) hub->followCamera->SetFreeze(true);
  co_await engine::WaitForSeconds(2.5f);
  if (FiniteStateHandler* h = Hub()) h->OnGameLevelFailed();
}

void PlayerDiedInTunnelLava::Bind(engine::ClassBinder<PlayerDiedInTunnelLava>& b) {
  using H = PlayerDiedInTunnelLava;
  b.Field("inputAction", &H::inputAction)
      .Field("playerSelection", &H::playerSelection)
      .Field("playerFireParticle", &H::playerFireParticle)
      .Field("IsPlayerInLava", &H::IsPlayerInLava);
}

}  // namespace game
