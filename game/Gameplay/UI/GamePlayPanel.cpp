/*
 * Answers the buttons of the gameplay controls and sets up the joysticks. Pause and the hint
 * reward go through the hub to GameplayUIStateManager, which does the switching of panels, while
 * this panel adds the sound, the ads and the analytics. WatchGameplayAd only asks for the ad; the
 * hint book opens when the ad manager calls back into OnBuyReward.
 */
#include "game/Gameplay/UI/GamePlayPanel.h"

#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Memory/GarbageCollectorManager.h"

namespace game {

namespace {

void ClickSound() {
  if (AudioManager* a = AudioManager::Instance.Get())
    a->PlaySound(AppConstant::UI_Click_1, AudioSourceType::Sound, false, 1.f, 1.f);
}

}  // namespace

void PlayerJoystickProperties::Bind(engine::ClassBinder<PlayerJoystickProperties>& b) {
  b.Field("joystick", &PlayerJoystickProperties::joystick)
      .Field("verticleBG", &PlayerJoystickProperties::verticleBG)
      .Field("horizontalBG", &PlayerJoystickProperties::horizontalBG)
      .Field("genericBG", &PlayerJoystickProperties::genericBG);
}

void GamePlayPanel::OnPauseButtonClick() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  // Without the hub or its screen manager the click does nothing, not even the sound.
  if (!hub || !hub->gameplayUIStateManager) return;
  hub->gameplayUIStateManager->SwitchPausePanelUI();
  ClickSound();
  if (AdManager* ads = AdManager::instance.Get()) {
    ads->LoadInterstitialAd(InterstitialPlacement::PausePanelButtons);
    // The routine is started on the ad manager, not on this panel, because the switch above hides
    // the gameplay controls.
    ads->StartCoroutine(GarbageCollectorManager::DelayedForceClearMemory(1.f));
  }
  // Level indices start at 0 and the event counts from 1, so index 4 sends pause_Button_5. With no
  // levels handler the event says 1.
  int level = (hub->gameplayLevelsHandler ? hub->gameplayLevelsHandler->currentLevelIndex : 0) + 1;
  FirebaseFunnel::Ui_Interaction("pause_Button_" + std::to_string(level));
}

void GamePlayPanel::OnEnablePlayerJoystickAxis(bool verticleAxis, bool horizontalAxis, JoytickIndex joytickIndex) {
  ConfigureJoystick(joytickIndex == JoytickIndex::player2Joystick ? playerJoystickProperties_2
                                                                  : playerJoystickProperties_1,
                    verticleAxis, horizontalAxis);
}

void GamePlayPanel::ConfigureJoystick(PlayerJoystickProperties& properties, bool verticleAxis, bool horizontalAxis) {
  // Vertical wins when both flags are set, so exactly one background is shown. (true, true) gives
  // the vertical one and SetAxesEnabled(false, true); (false, true) gives the horizontal one and
  // (true, false); (false, false) gives the generic one with both axes on.
  bool vertical = verticleAxis;
  bool horizontal = !verticleAxis && horizontalAxis;
  SetActive(properties.verticleBG, vertical);
  SetActive(properties.horizontalBG, horizontal);
  SetActive(properties.genericBG, !vertical && !horizontal);
  if (engine::Joystick* j = properties.joystick.Get()) j->SetAxesEnabled(!vertical, !horizontal);
}

void GamePlayPanel::WatchGameplayAd() {
  ClickSound();
  // The reward arrives later, when the panel may be gone, so the callback holds a Ref and checks
  // it before the call.
  engine::Ref<GamePlayPanel> self(this);
  if (AdManager* ads = AdManager::instance.Get())
    ads->LoadRewardedAd(RewardedPlacement::GamePlayHintUnlock, [self] {
      if (GamePlayPanel* p = self.Get()) p->OnBuyReward();
    });
}

void GamePlayPanel::OnBuyReward() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  if (ui) ui->SwitchHintSystemUI();
  // The book is open by now: the hint unlocks on its open page.
  if (HintSystemUI* book = ui ? ui->HintSystemUIPanel.Get() : nullptr) book->OnBuyReward();
  SetActive(GameplayWatchAdbtn, false);
  FirebaseFunnel::Ui_Interaction("Hint_Gameplay_Show_Level_" + std::to_string(LevelSelectionManager::currentLevelIndex + 1));
}

void GamePlayPanel::Bind(engine::ClassBinder<GamePlayPanel>& b) {
  b.Base<UIBaseState>()
      .Field("ControlChangeButton", &GamePlayPanel::ControlChangeButton)
      .Field("puzzleRotationButton", &GamePlayPanel::puzzleRotationButton)
      .Field("GameplayWatchAdbtn", &GamePlayPanel::GameplayWatchAdbtn)
      .Field("playerJoystickProperties_1", &GamePlayPanel::playerJoystickProperties_1)
      .Field("playerJoystickProperties_2", &GamePlayPanel::playerJoystickProperties_2)
      .Method("OnPauseButtonClick", &GamePlayPanel::OnPauseButtonClick)
      .Method("WatchGameplayAd", &GamePlayPanel::WatchGameplayAd)
      .Method("OnBuyReward", &GamePlayPanel::OnBuyReward);
}

}  // namespace game
