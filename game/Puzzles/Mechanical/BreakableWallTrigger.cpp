/*
 * Shows player 1's hammer button while a collider tagged "Player" is in the volume, and writes the
 * name of the matching swing animation into the HUD. Enter, exit and HandleWallAction all reach
 * the HUD through Hud(), so they do nothing while it is not available.
 */
#include "game/Puzzles/Mechanical/BreakableWallTrigger.h"

#include "engine/physics/Collider.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/Player1UI.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"

namespace game {

namespace {
// Player 1 must exist too, although only the HUD is returned. The result is looked up on each call
// and not stored.
Player1UI* Hud() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (!hub || !hub->playerStateManager || !hub->playerStateManager->player1 || !hub->gameplayUIStateManager)
    return nullptr;
  return hub->gameplayUIStateManager->player1_UIControl.Get();
}
void ShowHammer(bool on) {
  if (Player1UI* hud = Hud(); hud && hud->HammerButton) hud->HammerButton->SetActive(on);
}
}  // namespace

void BreakableWallTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->CompareTag("Player") || !Hud()) return;
  ShowHammer(true);
  HandleWallAction();
}

void BreakableWallTrigger::OnTriggerExit(engine::Collider* other) {
  if (other && other->CompareTag("Player")) ShowHammer(false);
}

void BreakableWallTrigger::HandleWallAction() {
  Player1UI* hud = Hud();
  if (!hud) return;
  switch (definedState) {
    case WallActionState::BreakWallDown: hud->HammerSmash = "HammerDraw"; break;
    case WallActionState::BreakWallFront: hud->HammerSmash = "HammerDrawFront"; break;
    // Keeps the last choice: after a BreakWallDown wall, "HammerDraw" is still set at a wall with
    // None.
    case WallActionState::None: break;
  }
}

void BreakableWallTrigger::Bind(engine::ClassBinder<BreakableWallTrigger>& b) {
  b.Field("definedState", &BreakableWallTrigger::definedState)
      .Method("HandleWallAction", &BreakableWallTrigger::HandleWallAction);
}

}  // namespace game
