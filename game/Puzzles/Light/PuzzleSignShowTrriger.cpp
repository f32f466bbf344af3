/*
 * Splits one viewing into two halves. View runs the first as a coroutine: it locks the player,
 * opens the page and arms the action button, then ends with the page still open. The second half
 * lives in the button's click listener, which calls Lock again with the same player, so the stick
 * switched off is the one switched back on.
 */
#include "game/Puzzles/Light/PuzzleSignShowTrriger.h"

#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/GamePlayPanel.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/PuzzleSteps.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

void PuzzleSignShowTrriger::PerformAction(engine::GameObject* player) {
  StartCoroutine(View(engine::Ref<engine::GameObject>(player)));
}

// Does nothing when the hub, UI manager or panel is absent. The joystick is picked by comparing
// the player with player1 and player2; a player that is neither leaves both sticks alone.
void PuzzleSignShowTrriger::Lock(engine::GameObject* player, bool locked) {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  GamePlayPanel* panel = ui ? ui->gameplayUIPanel.Get() : nullptr;
  if (!panel) return;
  if (panel->ControlChangeButton) panel->ControlChangeButton->SetInteractable(!locked);
  PlayerStateManager* players = hub->playerStateManager.Get();
  PlayerJoystickProperties* stick = nullptr;
  if (players && player && player == players->player1.Get()) stick = &panel->playerJoystickProperties_1;
  else if (players && player && player == players->player2.Get()) stick = &panel->playerJoystickProperties_2;
  if (stick && stick->joystick) stick->joystick->SetAxesEnabled(!locked, !locked);
}

engine::Routine PuzzleSignShowTrriger::View(engine::Ref<engine::GameObject> player) {
  Lock(player.Get(), true);
  PuzzleSteps::SetActive(_signMatchPageCamera, true);
  co_await engine::WaitForSeconds(1.f);
  if (engine::Button* button = PuzzleSteps::ActionButton()) {
    button->gameObject()->SetActive(true);
    // The button outlives a viewing, so old listeners go first; otherwise a second viewing would
    // stack another close action on it.
    button->onClick.RemoveAllListeners();
    // The click can come long after this routine has ended, so the listener holds Refs and tests
    // self before using it.
    engine::Ref<PuzzleSignShowTrriger> self(this);
    button->onClick.AddListener([self, player] {
      if (!self) return;
      self->Lock(player.Get(), false);
      PuzzleSteps::SetActive(self->_signMatchPageCamera, false);
      PuzzleSteps::ShowActionButton(false);
    });
  }
  FirebaseFunnel::Ui_Interaction("level_3_flag_watch");
}

void PuzzleSignShowTrriger::Bind(engine::ClassBinder<PuzzleSignShowTrriger>& b) {
  BindInteractive(b);
  b.Field("_signMatchPageCamera", &PuzzleSignShowTrriger::_signMatchPageCamera);
}

}  // namespace game
