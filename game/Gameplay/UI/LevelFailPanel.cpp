/*
 * Handles a failed level: it offers a revive while somebody is still alive, and otherwise a
 * restart or the menu. The revive path runs from the ad's reward callback to
 * OnReviveButtonClicked, which hands over either to the glider or to ReviveCharacter. The latter
 * restores the player recorded in the shared player manager, then brings back camera, HUD,
 * previous UI state and music. Restart depends on the Health count in the saved record, while home
 * does not. Both leave through the loading screen and request an interstitial.
 */
#include "game/Gameplay/UI/LevelFailPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/LevelPanelSupport.h"
#include "game/Gameplay/Utilities.h"
#include "game/Movement/DollyCartWingController.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

namespace {

// Alive and at full health again; placed at its checkpoint when it has one and `move` is set.
void Restore(engine::GameObject* player, engine::CharacterController* controller, bool move) {
  // Without a controller the player is left untouched, neither healed nor moved.
  if (!controller) return;
  controller->SetIsDead(false);
  controller->ResetHealth();
  if (!move) return;
  // The object is off while its position is written, so its active components do not run during
  // the jump. It comes back on even when there is no checkpoint.
  player->SetActive(false);
  if (engine::Transform* checkpoint = controller->checkpoint())
    player->transform()->SetPosition(checkpoint->position());
  player->SetActive(true);
}

}  // namespace

void LevelFailPanel::Start() {
  FirebaseFunnel::Level_Fail(LevelPanelSupport::LevelNumber(), LevelPanelSupport::Variant());
}

void LevelFailPanel::OnEnable() {
  UIBaseState::OnEnable();
  // The check runs at once and again 1.5 s later, so a second character dying just after the panel
  // opens still takes the revive button away.
  CheckBothPlayerDied();
  Invoke("CheckBothPlayerDied", kReviveRecheckSeconds);
  LevelPanelSupport::SetSmallBanner(true);
}

void LevelFailPanel::OnDisable() {
  UIBaseState::OnDisable();
  LevelPanelSupport::SetSmallBanner(false);
}

void LevelFailPanel::PlaySound(const std::string& str) { LevelPanelSupport::PlaySound(str); }

void LevelFailPanel::CheckBothPlayerDied() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  // Without a hub nobody counts as both dead, so the button stays visible.
  bool bothDead = hub && hub->CheckBothPlayerDied();
  if (engine::GameObject* g = _reviveButton.Get()) g->SetActive(!bothDead);
}

void LevelFailPanel::WatchAdOnReviveButton() {
  AdManager* ads = AdManager::instance.Get();
  if (!ads) {
    engine::Log::Warning("No ad manager: the revive ad cannot be shown");
    return;
  }
  // The reward may arrive after the panel is gone, so the callback holds a Ref and tests it
  // instead of capturing a bare this.
  engine::Ref<LevelFailPanel> self(this);
  ads->LoadRewardedAd(RewardedPlacement::LevelFailRevive, [self] {
    if (self) self->OnReviveButtonClicked();
  });
}

void LevelFailPanel::OnReviveButtonClicked() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  QuestManager* tasks = hub ? hub->questManager.Get() : nullptr;
  // The quest index counts from 0 and the report from 1: index 2 is sent as 3, and a missing quest
  // manager as 1.
  FirebaseFunnel::Level_Revive(LevelPanelSupport::LevelNumber(), (tasks ? tasks->currentQuestIndex : 0) + 1,
                               LevelPanelSupport::Variant());
  PlaySound(AppConstant::UI_Click_2);
  if (DollyCartWingController::failedWithGlider) {
    // Cleared before the lookup, so the flag cannot send a later revive to the glider, whichever
    // way this one ends.
    DollyCartWingController::failedWithGlider = false;
    if (auto* glider = engine::Object::FindObjectOfType<DollyCartWingController>()) {
      glider->Revive();
      // Returning here skips ReviveCharacter, including its camera, HUD and UI state steps; the
      // ride's own Revive stands in for them.
      return;
    }
    engine::Log::Warning("Revive: no glider in this scene; reviving the character");
  }
  ReviveCharacter();
}

void LevelFailPanel::ReviveCharacter() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  // A non-null player manager also proves the hub non-null, which is why hub is used unchecked
  // from here on.
  if (!players) return;
  engine::GameObject* dead = players->ReviveDeadPlayer.Get();
  engine::GameObject* p1 = players->player1.Get();
  engine::GameObject* p2 = players->player2.Get();
  if (dead && dead == p1) {
    Restore(p1, players->player1Data.controller.Get(), true);
    engine::Transform* controlled = players->CurrentPlayer();
    // The movement call applies only when the revived player is also the controlled one; reviving
    // the other character leaves the current one's movement alone.
    if (controlled && controlled->gameObject() == p1) Utilities::FreezCharacterMovement(p1, true);
    hub->UnparentIfNecessary(p1);
  } else if (dead && dead == p2) {
    engine::CharacterController* controller = players->player2Data.controller.Get();
    Restore(p2, controller, true);
    engine::Transform* controlled = players->CurrentPlayer();
    if (controlled && controlled->gameObject() == p2) Utilities::FreezCharacterMovement(p2, true);
    // Only player 2 is tested for crouching. The change goes through the hub's button handler, the
    // same entry point as a press, and not straight to the controller.
    if (controller && controller->isCrouching()) hub->OnCrouchButtonClick();
    hub->UnparentIfNecessary(p2);
  } else if (!dead) {
    engine::Transform* controlled = players->CurrentPlayer();
    players->ReviveDeadPlayer = controlled ? controlled->gameObject() : nullptr;
    if (engine::GameObject* g = players->ReviveDeadPlayer.Get())
      Restore(g, g->GetComponent<engine::CharacterController>(), false);
  }

  // These steps follow whichever branch ran, so the game view returns even when no player object
  // was found to restore.
  if (engine::FollowCamera* camera = hub->followCamera.Get()) camera->SetFreeze(false);
  players->IsPlayerDead = false;
  GameplayUIStateManager* ui = hub->gameplayUIStateManager.Get();
  if (ui) {
    if (engine::Canvas* c = ui->HudNavigationCanvas.Get()) c->SetEnabled(true);
    // Returns to the UI state that was showing before this one; the state and its name are passed
    // as a pair and must match.
    ui->ChangeState(ui->lastState.Get(), ui->lastStateName, false);
  }
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->FadeAudioSource(AudioSourceType::Music, 1.f);
  players->UpdateCharacterData();
}

void LevelFailPanel::OnRestartButtonClicked() {
  PlaySound(AppConstant::UI_Click_2);
  JsonHandler* record = JsonHandler::instance.Get();
  Currency* health = record ? record->_gameData.GetInventory(Currency::currencyType::Health) : nullptr;
  // A missing record, a missing Health entry and a count of 0 all refuse the restart. This method
  // only reads the count and takes nothing off it.
  if (!health || health->Count() <= 0) {
    engine::Log::Info("Show Refil Health Panel Here");
  } else {
    AppEventManager::SetWaterFreezeState(false);
    // Set back to 1 so that the reloaded level does not start under a paused or slowed clock.
    engine::Time::SetTimeScale(1.f);
    FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
    if (hub && hub->gameplayUIStateManager) hub->gameplayUIStateManager->SwitchToLoadingScreen(AppConstant::GameplayMain);
    LevelPanelSupport::PlayOutro(this);
    FirebaseFunnel::Level_Restart(LevelPanelSupport::LevelNumber(), LevelPanelSupport::Variant());
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowInterstitialAd(InterstitialPlacement::LevelFailPanelButtons);
  }
  // Requested after a refused restart as well. The helper drops the request if the loading screen
  // has already switched this panel off.
  LevelPanelSupport::StartMemoryClear(this);
}

void LevelFailPanel::OnHomeButtonClicked() {
  PlaySound(AppConstant::UI_Click_2);
  // The menu music is requested before the loading screen, so it does not wait for the menu scene.
  if (AudioManager* audio = AudioManager::Instance.Get())
    audio->PlaySound(AppConstant::MainMenuMusic, AudioSourceType::Music, true, 1.f, 1.f);
  LevelPanelSupport::PlayOutro(this);
  AppEventManager::SetWaterFreezeState(false);
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (hub && hub->gameplayUIStateManager) hub->gameplayUIStateManager->SwitchToLoadingScreen(AppConstant::MainMenu);
  if (AdManager* ads = AdManager::instance.Get()) ads->ShowInterstitialAd(InterstitialPlacement::LevelFailPanelButtons);
  LevelPanelSupport::StartMemoryClear(this);
}

void LevelFailPanel::Bind(engine::ClassBinder<LevelFailPanel>& b) {
  b.Base<UIBaseState>()
      .Field("_reviveButton", &LevelFailPanel::_reviveButton)
      .Method("WatchAdOnReviveButton", &LevelFailPanel::WatchAdOnReviveButton)
      .Method("OnReviveButtonClicked", &LevelFailPanel::OnReviveButtonClicked)
      .Method("OnRestartButtonClicked", &LevelFailPanel::OnRestartButtonClicked)
      .Method("OnHomeButtonClicked", &LevelFailPanel::OnHomeButtonClicked)
      .Method("CheckBothPlayerDied", &LevelFailPanel::CheckBothPlayerDied)
      .Method("PlaySound", &LevelFailPanel::PlaySound);
}

}  // namespace game
