/*
 * Finds gameplay objects through the hub and the player manager, so that the puzzles need no links
 * of their own. Panel and Pad build on Screen, and a missing step yields null, which the action
 * helpers test before they act. This class caches nothing, so every call looks the objects up
 * again.
 */
#include "game/Puzzles/Light/LightSteps.h"

#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Player/PlayerStateManager.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/GamePlayPanel.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"

namespace game {

GameplayUIStateManager* LightSteps::Screen() {
  FiniteStateHandler* hub = Hub();
  return hub ? hub->gameplayUIStateManager.Get() : nullptr;
}

GamePlayPanel* LightSteps::Panel() {
  GameplayUIStateManager* screen = Screen();
  return screen ? screen->gameplayUIPanel.Get() : nullptr;
}

SignMatchUIPanel* LightSteps::Pad() {
  GameplayUIStateManager* screen = Screen();
  return screen ? screen->signMatchUIPanel.Get() : nullptr;
}

void LightSteps::ShowJoystickAxes(bool vertical, bool horizontal, JoytickIndex joystick) {
  // Vertical comes before horizontal; both are bool, so swapped arguments would still compile.
  if (GamePlayPanel* panel = Panel()) panel->OnEnablePlayerJoystickAxis(vertical, horizontal, joystick);
}

engine::Button* LightSteps::SwitchButton() {
  GamePlayPanel* panel = Panel();
  // Null without a panel and also when the panel has no button set, so callers must test the
  // pointer.
  return panel ? panel->ControlChangeButton.Get() : nullptr;
}

void LightSteps::SetSwitchInteractable(bool on) {
  if (engine::Button* button = SwitchButton()) button->SetInteractable(on);
}

engine::GameObject* LightSteps::Player1() {
  PlayerStateManager* players = Players();
  return players ? players->player1.Get() : nullptr;
}

engine::GameObject* LightSteps::PlayerOf(PlayerPerformTriggerAction selection) {
  PlayerStateManager* players = Players();
  engine::Transform* t = players ? players->CurrentPlayer(selection) : nullptr;
  return t ? t->gameObject() : nullptr;
}

engine::GameObject* LightSteps::ControlledPlayer() {
  PlayerStateManager* players = Players();
  // The overload without a selection gives the controlled player, where PlayerOf passes on the one
  // asked for.
  engine::Transform* t = players ? players->CurrentPlayer() : nullptr;
  return t ? t->gameObject() : nullptr;
}

bool LightSteps::IsControlledState(GameplayUIEnum state) {
  PlayerStateManager* players = Players();
  // Without a player manager this is false for every state, so false alone does not show that
  // another state is active.
  return players && players->currentStateName == state;
}

void LightSteps::RefreshCameraOffset() {
  if (FiniteStateHandler* hub = Hub()) hub->CameraOffsetUpdate();
}

void LightSteps::StartOnHub(engine::Routine routine) {
  // The routine is taken by value and moved on to the hub; without a hub it is simply dropped when
  // the call returns.
  if (FiniteStateHandler* hub = Hub()) hub->StartCoroutine(std::move(routine));
}

void LightSteps::EnablePlayerUI() {
  if (GameplayUIStateManager* screen = Screen()) screen->EnablePlayerUI();
}

}  // namespace game
