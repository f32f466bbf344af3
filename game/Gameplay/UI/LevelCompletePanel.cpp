/*
 * Ends a finished level: it reports the completion, shows a banner while the panel is up, hands
 * out new rewards and leads to the next scene. Rewards flow from CheckLevelAndSeason, which fills
 * the season and level fields, through CheckRewards to one TrySendReward call per visited variant.
 * The three exits share the loading screen but treat the static level index differently: continue
 * reads it, restart steps it back and home leaves it alone. Each exit also releases the water
 * freeze, and continue alone saves the level data and resets the time scale.
 */
#include "game/Gameplay/UI/LevelCompletePanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Customization/LevelCompletionCheck.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/LevelPanelSupport.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

namespace {
// Looked up afresh at each use and possibly null, so callers test the result before using it.
AdManager* LiveAds() { return AdManager::instance.Get(); }
}  // namespace

void LevelCompletePanel::Awake() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  // With no player manager both models stay unset, and the reward check later skips them.
  if (!players) return;
  // Player 1 supplies the female model and player 2 the male one. A missing player leaves its
  // field as it was.
  if (players->player1) Female = players->player1Data.PlayerCustomization;
  if (players->player2) Male = players->player2Data.PlayerCustomization;
  if (RewardUnlockedPopup* popup = rewardPopup.Get()) {
    popup->Female = Female;
    popup->Male = Male;
  }
}

void LevelCompletePanel::Start() {
  FirebaseFunnel::Level_Complete(LevelPanelSupport::LevelNumber(), LevelPanelSupport::Variant());
}

void LevelCompletePanel::OnEnable() {
  UIBaseState::OnEnable();
  if (AdManager* ads = LiveAds()) ads->ShowBanner(BannerPlacement::SmallBanner);
  // The method is named by a string, so a rename has to be carried over here too.
  Invoke("CheckLevelAndSeason", 0.5f);
}

void LevelCompletePanel::OnDisable() {
  UIBaseState::OnDisable();
  if (AdManager* ads = LiveAds()) ads->HideBanner(BannerPlacement::SmallBanner);
}

void LevelCompletePanel::PlaySound(const std::string& str) { LevelPanelSupport::PlaySound(str); }

void LevelCompletePanel::CheckLevelAndSeason() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  // The two numbers have different sources: the season is the static menu choice, the level comes
  // from the scene's levels handler. If the handler is missing, both fields keep their earlier
  // values and the rewards are checked against those.
  if (hub && hub->gameplayLevelsHandler) {
    CurrentSeason = SeasonSelectionPanel::CurrentSeasonIndex;
    engine::Log::Info("Season coming from season selection = {0}", CurrentSeason);
    CurrentLevel = hub->gameplayLevelsHandler->currentLevelIndex;
    engine::Log::Info("Level coming from  GamePlayLevels Handler = {0}", CurrentLevel);
  } else {
    engine::Log::Warning("[LevelCompletionCheck] Finiate State or GamePlayLevelHandler not found!");
  }
  CheckRewards();
}

void LevelCompletePanel::CheckRewards() {
  // Each model is walked on its own, so a scene with only one of them still grants that one's
  // rewards.
  if (Male) ProcessCharacterRewards(Male.Get());
  if (Female) ProcessCharacterRewards(Female.Get());
}

void LevelCompletePanel::ProcessCharacterRewards(CharacterCustomizationNew* character) {
  LevelCompletionCheck::VisitVariants(character, [this](const std::string& gender, const std::string& category,
                                                        VariantSO* variant) { TrySendReward(gender, category, variant); });
}

void LevelCompletePanel::TrySendReward(const std::string& gender, const std::string& categoryName, VariantSO* variant) {
  // The season and level fields must be filled before this test, which is why CheckLevelAndSeason
  // sets them first. Variants that are not new rewards end here.
  if (!LevelCompletionCheck::IsNewReward(CurrentSeason, CurrentLevel, Male.Get(), Female.Get(), gender, categoryName,
                                         variant))
    return;
  // This switches the popup on only for season index 1 with level index 13, and does so before the
  // reward is added. For other levels the reward is still added, but the popup's active state is
  // left alone.
  if (CurrentSeason == 1 && CurrentLevel == 13 && rewardPopup) rewardPopup->gameObject()->SetActive(true);
  if (rewardPopup) rewardPopup->AddReward(gender, categoryName, variant);
}

void LevelCompletePanel::OnContinueButtonClicked(bool canShowAd) {
  PlaySound(AppConstant::UI_Click_2);
  // The routine outlives this panel and its scene: it runs on the persistent sound manager.
  AudioManager* audio = AudioManager::Instance.Get();
  // An inactive sound manager counts as none, since it could not carry the routine; the engine's
  // own task runner takes over, so the player still leaves the level.
  if (!audio || !audio->gameObject()->activeInHierarchy()) {
    engine::Log::Warning("No sound manager to carry the continue; leaving from the panel");
    engine::StartTask(HandleContinue(canShowAd), "HandleContinue");
    return;
  }
  audio->StartCoroutine(HandleContinue(canShowAd));
}

engine::Routine LevelCompletePanel::HandleContinue(bool canShowAd) {
  // Dropped at once: the loading screen below switches this panel off.
  LevelPanelSupport::StartMemoryClear(this);
  AppEventManager::SetWaterFreezeState(false);
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  GameplayLevelsHandler* levels = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  if (ui) {
    // The index is compared with the slot count: with 15 slots, 14 still loads gameplay and 15
    // goes to the menu. Without a levels handler the answer is false, so gameplay is loaded.
    bool lastSlotPassed =
        levels && LevelSelectionManager::currentLevelIndex >= static_cast<int>(levels->levelArrayIndex.size());
    ui->SwitchToLoadingScreen(lastSlotPassed ? AppConstant::MainMenu : AppConstant::GameplayMain);
  }
  if (JsonHandler* record = JsonHandler::instance.Get()) record->SaveLevelSystemData();
  // The time scale is static, so a pause left in place here would carry over into the next scene.
  engine::Time::SetTimeScale(1.f);
  // A true canShowAd ends the routine here; the interstitial below follows only a false one.
  if (canShowAd) co_return;
  // Waiting for the end of the frame puts the ad request after the frame that switched to the
  // loading screen.
  co_await engine::WaitForEndOfFrame();
  if (AdManager* ads = LiveAds()) ads->ShowInterstitialAd(InterstitialPlacement::LevelCompletePanelButtons);
}

void LevelCompletePanel::OnRestartButtonClicked() {
  PlaySound(AppConstant::UI_Click_2);
  // The static index has already moved past the finished level, so it steps back by one before the
  // scene loads: 5 becomes 4, while 0 stays 0.
  LevelSelectionManager::currentLevelIndex = std::max(0, LevelSelectionManager::currentLevelIndex - 1);
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (hub && hub->gameplayUIStateManager) hub->gameplayUIStateManager->SwitchToLoadingScreen(AppConstant::GameplayMain);
  FirebaseFunnel::Level_Restart(LevelPanelSupport::LevelNumber(), LevelPanelSupport::Variant());
  AppEventManager::SetWaterFreezeState(false);
  if (AdManager* ads = LiveAds()) ads->ShowInterstitialAd(InterstitialPlacement::LevelCompletePanelButtons);
}

void LevelCompletePanel::OnHomeButtonClicked() {
  PlaySound(AppConstant::UI_Click_2);
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  // The level index is left as it is, so the progress made by finishing the level is kept in it.
  if (hub && hub->gameplayUIStateManager) hub->gameplayUIStateManager->SwitchToLoadingScreen(AppConstant::MainMenu);
  if (AdManager* ads = LiveAds()) ads->ShowInterstitialAd(InterstitialPlacement::LevelCompletePanelButtons);
  AppEventManager::SetWaterFreezeState(false);
}

void LevelCompletePanel::Bind(engine::ClassBinder<LevelCompletePanel>& b) {
  b.Base<UIBaseState>()
      .Field("CurrentSeason", &LevelCompletePanel::CurrentSeason)
      .Field("CurrentLevel", &LevelCompletePanel::CurrentLevel)
      .Field("Female", &LevelCompletePanel::Female)
      .Field("Male", &LevelCompletePanel::Male)
      .Field("rewardPopup", &LevelCompletePanel::rewardPopup)
      .Method("OnContinueButtonClicked", &LevelCompletePanel::OnContinueButtonClicked)
      .Method("OnRestartButtonClicked", &LevelCompletePanel::OnRestartButtonClicked)
      .Method("OnHomeButtonClicked", &LevelCompletePanel::OnHomeButtonClicked)
      .Method("PlaySound", &LevelCompletePanel::PlaySound)
      .Method("CheckLevelAndSeason", &LevelCompletePanel::CheckLevelAndSeason)
      .Method("CheckRewards", &LevelCompletePanel::CheckRewards);
}

}  // namespace game
