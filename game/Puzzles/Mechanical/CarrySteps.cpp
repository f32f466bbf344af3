/*
 * Stateless helpers that look up the shared gameplay objects anew on each call. When a link in the
 * chain is missing they do nothing or give back null or false, so callers of the pointer lookups
 * must test the result.
 */
#include "game/Puzzles/Mechanical/CarrySteps.h"

#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Player/PlayerStateManager.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/GamePlayPanel.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/vPushActionController.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void CarrySteps::SwitchButtonInteractable(bool on) {
  auto hub = FiniteStateHandler::instance;
  // Hub, UI manager and panel are tested in turn because the next line goes through all three.
  if (!hub || !hub->gameplayUIStateManager || !hub->gameplayUIStateManager->gameplayUIPanel) return;
  Utilities::ButtonAbility(hub->gameplayUIStateManager->gameplayUIPanel->ControlChangeButton.Get(), on);
}

PlayerData* CarrySteps::Player1Data() {
  PlayerStateManager* players = Players();
  // Points at the manager's own record, not at a copy, so a write through it changes what other
  // readers of that record see.
  return players ? &players->player1Data : nullptr;
}

engine::GameObject* CarrySteps::Player1() {
  PlayerStateManager* players = Players();
  return players ? players->player1.Get() : nullptr;
}

bool CarrySteps::IsPlayer1Controlled() {
  PlayerStateManager* players = Players();
  engine::Transform* controlled = players ? players->CurrentPlayer() : nullptr;
  // CurrentPlayer gives a transform while player1 is a game object, so the two are compared
  // through the transform's owner.
  return controlled && players->player1 && controlled->gameObject() == players->player1.Get();
}

void CarrySteps::FreezeJumpOfPlayer1(engine::GameObject* character, bool on) {
  // The test asks who is controlled now, not who `character` is. If control has passed to someone
  // else, the input stays as it was, even when `on` is true.
  if (IsPlayer1Controlled()) SetJump(character, on);
}

void CarrySteps::SetJump(engine::GameObject* character, bool on) {
  if (!character) return;
  if (auto* input = character->GetComponent<engine::CharacterInput>()) input->jumpInput().useInput = on;
}

void CarrySteps::SetWalkByDefault(engine::GameObject* character, bool on) {
  if (!character) return;
  if (auto* controller = character->GetComponent<engine::CharacterController>()) controller->SetWalkByDefault(on);
}

void CarrySteps::KeepYawOnly(engine::Transform* t) {
  if (!t) return;
  // Pitch and roll are dropped and the heading kept: angles of (20, 90, 5) become (0, 90, 0).
  t->SetEulerAngles({0.f, t->eulerAngles().y, 0.f});
}

void CarrySteps::BindActionButton(std::function<void()> press) {
  engine::Button* button = PuzzleSteps::ActionButton();
  if (!button) return;
  // Without this, earlier listeners would run beside the new one on the same press.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(press));
}

void CarrySteps::ClearActionButton() {
  // Hiding alone would leave the old action bound for the next time the button is shown.
  if (engine::Button* button = PuzzleSteps::ActionButton()) button->onClick.RemoveAllListeners();
  PuzzleSteps::ShowActionButton(false);
}

engine::BodyIK* CarrySteps::IKOf(engine::GameObject* character) {
  PlayerData* data = PuzzleSteps::DataOf(character);
  return data ? data->fullBodyBipedIK.Get() : nullptr;
}

vPushActionController* CarrySteps::PushControllerOf(engine::GameObject* character) {
  if (!character) return nullptr;
  // The controller held in the player's record wins; the component search serves characters
  // without a record or with that field unset.
  if (PlayerData* data = PuzzleSteps::DataOf(character); data && data->vPushActionController)
    return data->vPushActionController.Get();
  return character->GetComponent<vPushActionController>();
}

}  // namespace game
