#pragma once
// GameplayUIStateManager: the gameplay screen's state machine. It decides which panel is current,
// remembers the last panel play can return to (never the death cutscene or the level-failed
// panel, so a revive returns to where play was), and gives each screen situation its entry:
// pause and the hint book stop the clock, the return to play restarts it, level end and failure
// fade the music out under their sound, and the loading screen restarts the clock before it goes.
//
// ChangeState saves the state (showing the gameplay controls for a character's control set),
// hides the current panel and shows the new one. An animated change to the panel that is already
// current and shown leaves it shown: the animated hide would end with it hidden (the show would
// find it still on), and the player would be left without controls. Without animation the panel
// is hidden and shown again, its switch-off and switch-on handlers running once more.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Player/PlayerEnums.h"
#include "game/Gameplay/Tutorial/TutorialManager.h"
#include "game/Gameplay/UI/AvatarActiveAnimation.h"
#include "game/Gameplay/UI/GamePlayPanel.h"
#include "game/Gameplay/UI/GameplayPanels.h"
#include "game/Gameplay/UI/GameplayUIEnum.h"
#include "game/Gameplay/UI/ImageFader.h"
#include "game/Gameplay/UI/LevelCompletePanel.h"
#include "game/Gameplay/UI/SettingsPanel.h"
#include "game/Services/Startup/Splash.h"

namespace game {

class GameplayUIStateManager : public engine::Script {
 public:
  enum class EnableUI { TaplixsButton = 0, TutorialButton = 1 };

  engine::Ref<engine::GameObject> LoadingScreenCustomization;
  engine::Ref<engine::Text> LevelCompleteTxt;
  engine::Ref<engine::GameObject> GamePlayCanvas;
  GameplayUIEnum currentStateName = GameplayUIEnum::Player1Control;
  GameplayUIEnum lastplayerControl = GameplayUIEnum::Player1Control;
  engine::Ref<UIBaseState> lastState;
  GameplayUIEnum lastStateName = GameplayUIEnum::Player1Control;
  engine::Ref<engine::Button> triggerActionButton;
  engine::Ref<engine::Button> HintSystemBackButton;
  engine::Ref<engine::Button> HintSystemPreviousButton;
  engine::Ref<engine::Button> HintSystemNextButton;
  engine::Ref<engine::Button> PauseButton;
  engine::Ref<engine::Button> crouchButton;
  engine::Ref<engine::Button> craneControllerDisableBtn;
  engine::Ref<engine::Button> SkipCutsceneButton;
  engine::Ref<engine::Button> FreezeAbilityButton;
  engine::Ref<AvatarActiveAnimation> AvatarAnimation;
  engine::Ref<Splash> loadingPanel;
  engine::Ref<engine::GameObject> playerRollingPanel;
  engine::Ref<engine::GameObject> fadeInOutPanel;
  engine::Ref<engine::GameObject> OnBoardingPanel;
  engine::Ref<engine::GameObject> GyroPanel;
  engine::Ref<engine::CanvasGroup> mainCanvas;
  engine::Ref<GamePlayPanel> gameplayUIPanel;
  engine::Ref<CutsceneUI> cutscenePanel;
  engine::Ref<HintSystemUI> HintSystemUIPanel;
  engine::Ref<GameplayTunnelPanel> tunnelUIPanel;
  engine::Ref<InventoryUI> inventoryCloseUIPanel;
  engine::Ref<LevelCompletePanel> levelCompletionPanel;
  engine::Ref<LevelFailPanel> levelFailedPanel;
  engine::Ref<SettingsPanel> settingPanel;
  engine::Ref<game::TutorialManager> TutorialManager;
  engine::Ref<game::PausePanel> PausePanel;
  engine::Ref<SignMatchUIPanel> signMatchUIPanel;
  engine::Ref<game::PopupPanel> popupPanel;
  engine::Ref<WastedCutsceneUiPanel> wastedCutsceneUIPanel;
  engine::Ref<engine::Canvas> HudNavigationCanvas;
  engine::Ref<engine::GameObject> BoySpriteOnControlChnage;
  engine::Ref<engine::GameObject> GirlSpriteOnControlChnage;
  engine::Ref<Player1UI> player1_UIControl;
  engine::Ref<Player2UI> player2_UIControl;
  engine::Ref<engine::GameObject> player1_HUDBasic;
  engine::Ref<engine::GameObject> player2_HUDBasic;
  std::vector<engine::Ref<engine::GameObject>> TutorialBtn;
  std::vector<engine::Ref<engine::GameObject>> TaplixsBtn;
  std::vector<engine::Ref<engine::GameObject>> FemaleFreezeTutorialBtn;
  std::vector<engine::Ref<engine::GameObject>> FemaleSmashTutorialBtn;
  engine::Ref<UIBaseState> _currentState;

  void Start() override;

  // State changes.
  void SwitchPausePanelUI();
  void SwitchHintSystemUI();
  void SwitchSettingsUI();
  void SwitchCutSceneUI();
  void EnableTunnelUI();
  void SwitchSignMatchUIPanel();
  void SwitchWastedCutSceneUI();
  void SwitchLevelCompletionUI();
  void SwitchLevelFailUI();
  void SwitchToLoadingScreen(const std::string& sceneName);
  void EnablePlayerUI();
  void SwitchPlayerControl();
  void OnStartLevel(PlayerControl playerControl);
  void ChangeState(UIBaseState* panel, GameplayUIEnum state, bool animate, UIBaseState::Callback callback = {});

  // Other operations.
  void SaveState(UIBaseState* stateToSave, GameplayUIEnum stateNameToSave);
  UIBaseState* GetLastState() const { return lastState.Get(); }
  GameplayUIEnum GetLastStateName() const { return lastStateName; }
  void DisableGameplayUI();
  void EnableGameplayUI();
  void EnableGameplayUI(EnableUI enableUI);
  void OnClickInventoryOpen();
  void OnClickInventoryClose();
  void FadeInOutEffect(float duration, ImageFadeEffect effect);
  void OnClickHintSystem();
  void OnCloseHintBook();
  engine::Routine OnDisbaleBook();
  void GyroTutorialEnable();
  engine::Routine ShowGyroPanelWithDelay(float delay, float duration);
  void UpdateFreezeUI();
  void UpdateSmashUI();
  void SetFreezeAbilityButtonVisible(bool isVisible);
  void SetSmashAbilityButtonVisible(bool isVisible);
  void AdjustSettingValues();
  void OnStart();

  static void Bind(engine::ClassBinder<GameplayUIStateManager>& b);

 private:
  void HideGameplayPanel();
  bool ControlledHasAbility(bool smash) const;
};

}  // namespace game
