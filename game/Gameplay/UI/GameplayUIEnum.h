#pragma once
namespace game {
// The gameplay screen's states; also the type of the controlled-player state.
enum class GameplayUIEnum {
  Player1Control = 0,
  Player2Control = 1,
  PausePanel = 2,
  GameCompletionPanel = 3,
  GameFailedPanel = 4,
  PlaycutSceneUI = 5,
  TunnelPanelUI = 6,
  SettingPanelUI = 7,
  FirstCutScene = 8,
  EndingCutScene = 9,
  HintSystemUI = 10,
  signMatchUIPanel = 11,
  loadingPanel = 13,
  WastedcutSceneUI = 14,
};
// Direction of the full-screen fade.
enum class ImageFadeEffect { FadeIn = 0, FadeOut = 1 };
// Which on-screen joystick a control uses.
enum class JoytickIndex { player1Joystick = 0, player2Joystick = 1 };
}  // namespace game
