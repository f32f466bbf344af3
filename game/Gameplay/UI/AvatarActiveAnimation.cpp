#include "game/Gameplay/UI/AvatarActiveAnimation.h"

#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

namespace {

PlayerStateManager* Players() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  return hub ? hub->playerStateManager.Get() : nullptr;
}

}  // namespace

void AvatarActiveAnimation::OnActiveFemaleAvatar() {
  PlayerStateManager* players = Players();
  if (engine::Text* t = currentPlayerName.Get(); t && players) t->SetText(players->player1Data.playerName);
}

void AvatarActiveAnimation::OnActiveMaleAvatar() {
  PlayerStateManager* players = Players();
  if (engine::Text* t = currentPlayerName.Get(); t && players) t->SetText(players->player2Data.playerName);
}

void AvatarActiveAnimation::PlayerHealthUpdate(GameplayUIEnum _currentPlayer) {
  PlayerStateManager* players = Players();
  if (!players) return;
  const PlayerData* front = nullptr;
  const PlayerData* back = nullptr;
  if (_currentPlayer == GameplayUIEnum::Player1Control) {
    front = &players->player1Data;
    back = &players->player2Data;
  } else if (_currentPlayer == GameplayUIEnum::Player2Control) {
    front = &players->player2Data;
    back = &players->player1Data;
  } else {
    return;
  }
  if (engine::Image* i = currentPlayerFiller.Get()) i->SetFillAmount(front->health / 100.f);
  if (engine::Image* i = previousPlayerFiller.Get()) i->SetFillAmount(back->health / 100.f);
}

void AvatarActiveAnimation::Bind(engine::ClassBinder<AvatarActiveAnimation>& b) {
  b.Field("currentPlayerName", &AvatarActiveAnimation::currentPlayerName)
      .Field("currentPlayerFiller", &AvatarActiveAnimation::currentPlayerFiller)
      .Field("previousPlayerFiller", &AvatarActiveAnimation::previousPlayerFiller)
      .Method("OnActiveFemaleAvatar", &AvatarActiveAnimation::OnActiveFemaleAvatar)
      .Method("OnActiveMaleAvatar", &AvatarActiveAnimation::OnActiveMaleAvatar);
}

}  // namespace game
