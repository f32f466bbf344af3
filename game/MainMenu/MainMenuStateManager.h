#pragma once
// MainMenuStateManager: the main menu's state machine over its four panels (title, season, level,
// loading) and the menu's overlays: the settings panel, the energy counter, the music, the banner
// and the customization scene opened on top of the menu.
//
// `instance` is the manager of the loaded menu: the first one to wake while it is empty takes it,
// and it reads as empty once that menu is gone (the customization screen tells a menu from a
// level by it). ChangeState hides the current panel and shows the new one, both animated.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class MainMenuPanel;
class SeasonSelectionPanel;
class LevelSelectionPanel;
class Splash;

class MainMenuStateManager : public engine::Script {
 public:
  static engine::Ref<MainMenuStateManager> instance;

  engine::Ref<UIBaseState> _currentState;
  std::string currentStateName = "Null";
  engine::Ref<MainMenuPanel> mainMenuPanel;
  engine::Ref<game::SeasonSelectionPanel> SeasonSelectionPanel;
  engine::Ref<LevelSelectionPanel> levelSelectionPanel;
  engine::Ref<Splash> loadingPanel;
  engine::Ref<engine::GameObject> settingPanel;  // carries the SettingsPanel
  engine::Ref<engine::GameObject> HeaderPanel;
  engine::Ref<engine::Text> TotalEnergyText;
  engine::Ref<engine::GameObject> Customization_Button;
  engine::Ref<engine::GameObject> LoadingScreenCustomization;
  engine::Ref<engine::GameObject> MainmenuEnviornment;
  engine::Ref<engine::GameObject> MainMenuCanvas;
  engine::Ref<engine::GameObject> CameraParent;
  engine::Ref<engine::GameObject> MainMenuVirtualCamera;
  engine::Ref<engine::GameObject> SeasonSelectionVirtualCamera;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SwitchToMainMenu();
  void SwitchToSeasonSelection(bool isPlayButton);
  void SwitchToLevelSelection();
  void SwitchToLoadingScreen();
  void ChangeState(UIBaseState* _newState);
  void OnClickSettingButton();
  void OnGetEnergyCurrency();
  void SoundsEnable();
  void SendFirebaseEvent(const std::string& str);
  void OpenDiscordLink();
  void SwitchToCustomization();
  engine::Routine LoadCustomizationScene();

  static void Bind(engine::ClassBinder<MainMenuStateManager>& b);

 private:
  void SetCustomizationButtonInteractable(bool on);
  void ChangeStateByObject(engine::Object* newState);
};

}  // namespace game
