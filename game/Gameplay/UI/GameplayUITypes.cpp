/*
 * Enters the gameplay screen's panels and helper types, then three of its enums, into the engine's
 * reflection tables, so that each is known under a text name. It is one straight run of calls with
 * no branches and no state of its own. The fields and methods of a class are not listed here; the
 * class describes them in its own Bind function, as HintSystemUI does.
 */
#include "game/Gameplay/UI/GameplayUITypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/UI/AvatarActiveAnimation.h"
#include "game/Gameplay/UI/FPSDisplay.h"
#include "game/Gameplay/UI/GamePlayPanel.h"
#include "game/Gameplay/UI/GameplayPanels.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/UI/ImageAlphaToggler.h"
#include "game/Gameplay/UI/ImageFader.h"
#include "game/Gameplay/UI/LanguageSelectionPanel.h"
#include "game/Gameplay/UI/LevelCompletePanel.h"
#include "game/Gameplay/UI/OnEnableSceneObject.h"
#include "game/Gameplay/UI/SceneTextLocalization.h"
#include "game/Gameplay/UI/SettingsPanel.h"
#include "game/Gameplay/UI/TaplixAlphaToggler.h"
#include "game/Gameplay/UI/TickerText.h"
#include "game/Gameplay/UI/ToggleUIButtonVisibility.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

void RegisterGameplayUITypes() {
  using engine::TypeRegistry;
  // The name is a string separate from the template argument, and the compiler does not compare
  // the two, so a renamed class keeps its old registered name until the string is changed as well.
  TypeRegistry::Register<UIBaseState>("UIBaseState");
  TypeRegistry::Register<CutsceneUI>("CutsceneUI");
  TypeRegistry::Register<GameplayTunnelPanel>("GameplayTunnelPanel");
  TypeRegistry::Register<WastedCutsceneUiPanel>("WastedCutsceneUiPanel");
  TypeRegistry::Register<InventoryUI>("InventoryUI");
  TypeRegistry::Register<TunnelUI>("TunnelUI");
  TypeRegistry::Register<GameplayUIStateManager>("GameplayUIStateManager");
  TypeRegistry::Register<GamePlayPanel>("GamePlayPanel");
  TypeRegistry::Register<Player1UI>("Player1UI");
  TypeRegistry::Register<Player2UI>("Player2UI");
  TypeRegistry::Register<PausePanel>("PausePanel");
  TypeRegistry::Register<LevelCompletePanel>("LevelCompletePanel");
  TypeRegistry::Register<LevelFailPanel>("LevelFailPanel");
  TypeRegistry::Register<SettingsPanel>("SettingsPanel");
  TypeRegistry::Register<HintSystemUI>("HintSystemUI");
  TypeRegistry::Register<SignMatchUIPanel>("SignMatchUIPanel");
  TypeRegistry::Register<ImageFader>("ImageFader");
  TypeRegistry::Register<PopupPanel>("PopupPanel");
  TypeRegistry::Register<AvatarActiveAnimation>("AvatarActiveAnimation");
  TypeRegistry::Register<LanguageSelectionPanel>("LanguageSelectionPanel");
  TypeRegistry::Register<SceneTextLocalization>("SceneTextLocalization");
  TypeRegistry::Register<OnEnableSceneObject>("OnEnableSceneObject");
  TypeRegistry::Register<ImageAlphaToggler>("ImageAlphaToggler");
  TypeRegistry::Register<TaplixAlphaToggler>("TaplixAlphaToggler");
  TypeRegistry::Register<FPSDisplay>("FPSDisplay");
  TypeRegistry::Register<TickerText>("TickerText");
  TypeRegistry::Register<ToggleUIButtonVisibility>("ToggleUIButtonVisibility");
  // The numbers are typed by hand, not taken from the enumerators, so a changed value in the enum
  // needs the same change here. They need not be continuous: signMatchUIPanel is 11, loadingPanel
  // is 13 and 12 has no entry.
  engine::EnumNames::Register<GameplayUIEnum>({{"Player1Control", 0}, {"Player2Control", 1}, {"PausePanel", 2},
      {"GameCompletionPanel", 3}, {"GameFailedPanel", 4}, {"PlaycutSceneUI", 5}, {"TunnelPanelUI", 6},
      {"SettingPanelUI", 7}, {"FirstCutScene", 8}, {"EndingCutScene", 9}, {"HintSystemUI", 10},
      {"signMatchUIPanel", 11}, {"loadingPanel", 13}, {"WastedcutSceneUI", 14}});
  // Numbers count within their own enum: 1 is FadeOut here and player2Joystick in the next call.
  engine::EnumNames::Register<ImageFadeEffect>({{"FadeIn", 0}, {"FadeOut", 1}});
  engine::EnumNames::Register<JoytickIndex>({{"player1Joystick", 0}, {"player2Joystick", 1}});
}

}  // namespace game
