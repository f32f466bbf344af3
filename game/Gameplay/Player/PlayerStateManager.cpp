/*
 * Keeps the two characters' records in step with who is controlled. A switch goes through
 * ChangeState, which hides one state object and shows the other; these reach Activate and Park
 * through their manager pointer. The shared key is currentStateName: the lookups, the avatar panel
 * and the switch read it, and a value other than Player2Control counts as player 1. Health comes
 * from the character controller and is copied into the records for the UI. The death check is a
 * coroutine that ends by reporting the failed level to the hub.
 */
#include "game/Gameplay/Player/PlayerStateManager.h"

#include "engine/core/Log.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Utilities.h"

namespace game {

engine::Transform* PlayerStateManager::CurrentPlayer() const {
  engine::GameObject* p = currentStateName == GameplayUIEnum::Player2Control ? player2.Get() : player1.Get();
  return p ? p->transform() : nullptr;
}

engine::Transform* PlayerStateManager::CurrentPlayer(PlayerPerformTriggerAction selection) const {
  // Both means whoever is controlled now. Of the other values only Player_2 picks the second
  // character, so None gives player 1 just as Player_1 does.
  if (selection == PlayerPerformTriggerAction::Both) return CurrentPlayer();
  engine::GameObject* p = selection == PlayerPerformTriggerAction::Player_2 ? player2.Get() : player1.Get();
  return p ? p->transform() : nullptr;
}

PlayerData* PlayerStateManager::CurrentPlayerData(const engine::GameObject* obj) {
  // Without this test a null object would match an empty player1 reference and be given player 1's
  // record.
  if (!obj) return nullptr;
  if (obj == player1.Get()) return &player1Data;
  if (obj == player2.Get()) return &player2Data;
  return nullptr;
}

void PlayerStateManager::PointBirdAt(engine::GameObject* character) {
  // A null character clears the target instead of leaving the old one in place.
  if (NavmeshFollow* bird = BirdNavMeshFollwer.Get()) bird->Target = character ? character->transform() : nullptr;
}

void PlayerStateManager::OnStartLevel(PlayerControl playerControl) {
  bool second = playerControl == PlayerControl::Player_2;
  // The state object is set directly and not through ChangeState, so no Hide runs and the other
  // character is not parked here.
  if (second) _currentState = std::make_unique<Player2Properties>(this);
  else _currentState = std::make_unique<Player1Properties>(this);
  currentStateName = second ? GameplayUIEnum::Player2Control : GameplayUIEnum::Player1Control;
  _currentState->Show();
  PointBirdAt(second ? player2.Get() : player1.Get());
}

void PlayerStateManager::SwitchPlayerControl() {
  if (currentStateName == GameplayUIEnum::Player2Control)
    ChangeState(std::make_unique<Player1Properties>(this), GameplayUIEnum::Player1Control);
  else
    ChangeState(std::make_unique<Player2Properties>(this), GameplayUIEnum::Player2Control);
  // Must follow ChangeState, because the avatar refresh picks its character from the new
  // currentStateName.
  UpdateCharacterData();
}

void PlayerStateManager::ChangeState(std::unique_ptr<PlayerBaseState> newState, GameplayUIEnum stateName) {
  // The name changes first, so whatever Hide and Show reach already reads the new one. Hide has to
  // run before the move below, which destroys the old state object. A null new state leaves nobody
  // shown, though the name has still changed.
  currentStateName = stateName;
  if (_currentState) _currentState->Hide();
  _currentState = std::move(newState);
  if (_currentState) _currentState->Show();
}

float PlayerStateManager::HealthOf(const PlayerData& data) {
  // The live controller wins over the stored number. Without a controller the record's last health
  // is used, which starts at 0 and so counts as dead.
  engine::CharacterController* c = data.controller.Get();
  return c ? c->currentHealth() : data.health;
}

void PlayerStateManager::UpdateCharacterData() {
  player1Data.health = HealthOf(player1Data);
  player2Data.health = HealthOf(player2Data);
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  // A missing hub, UI manager or avatar panel skips the refresh only; both healths have been
  // stored by then.
  if (AvatarActiveAnimation* avatars = ui ? ui->AvatarAnimation.Get() : nullptr)
    avatars->PlayerHealthUpdate(currentStateName == GameplayUIEnum::Player2Control ? GameplayUIEnum::Player2Control
                                                                                    : GameplayUIEnum::Player1Control);
}

engine::Routine PlayerStateManager::DeadCheck(engine::Ref<engine::GameObject> character) {
  PlayerData* data = CurrentPlayerData(character.Get());
  if (!data) co_return;
  // Exactly 0 counts as dead. The flag is raised before the first wait, so a check started during
  // the delay, for either character, ends here and cannot fail the level twice.
  if (HealthOf(*data) > 0.f || IsPlayerDead) co_return;
  IsPlayerDead = true;
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (hub && hub->gameplayUIStateManager) hub->gameplayUIStateManager->SwitchWastedCutSceneUI();
  UpdateCharacterData();
  if (hub && hub->followCamera) hub->followCamera->SetFreeze(true);
  ReviveDeadPlayer = character.Get();
  co_await engine::WaitForSeconds(kDeathToFailSeconds);
  // The hub is looked up again because the plain pointer taken before the wait may no longer be
  // valid 2.5 s later.
  if (FiniteStateHandler* h = FiniteStateHandler::instance.Get()) h->OnGameLevelFailed();
}

void PlayerStateManager::UpdateFreezeUI() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (hub && hub->gameplayUIStateManager) hub->gameplayUIStateManager->UpdateFreezeUI();
}

void PlayerStateManager::UpdateSmashUI() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (hub && hub->gameplayUIStateManager) hub->gameplayUIStateManager->UpdateSmashUI();
}

void PlayerStateManager::UpdatePlayerState(engine::GameObject* player, PlayerActionState state) {
  PlayerData* data = CurrentPlayerData(player);
  if (!data) return;
  if (state != PlayerActionState::Action && state != PlayerActionState::Free) return;
  if (state == PlayerActionState::Free)
    if (engine::BodyIK* ik = data->fullBodyBipedIK.Get()) Utilities::ResetIK(ik);
  Utilities::SavePlayerState(data, data->playerActionState, {}, true, nullptr);
}

engine::GameObject* PlayerStateManager::CheckDeadPlayer() {
  player1Data.health = HealthOf(player1Data);
  if (player1Data.health <= 0.f) return player1.Get();
  if (player2Data.health <= 0.f) return player2.Get();
  // With neither health at zero the controlled character is returned, so a result does not by
  // itself mean that someone died.
  engine::Transform* t = CurrentPlayer();
  return t ? t->gameObject() : nullptr;
}

void PlayerStateManager::Activate(engine::GameObject* character, const PlayerData& data, bool inputsOn) {
  PointBirdAt(character);
  if (engine::Rigidbody* body = data.rigidbody.Get()) {
    body->SetMass(kFreeMass);
    body->SetConstraints(kFreeConstraints);
  }
  // The flag passed on means inputs on: true here, false in Park. When inputsOn is false the
  // inputs are left as they are, not switched off.
  if (inputsOn) Utilities::FreezCharacterMovement(character, true);
}

void PlayerStateManager::Park(engine::GameObject* character, const PlayerData& data) {
  if (engine::Rigidbody* body = data.rigidbody.Get()) {
    body->SetMass(kParkedMass);
    // 114 is 112 plus 2, the added bit for position x. With mass 1000 against 50, a parked body is
    // twenty times as heavy as a controlled one.
    body->SetConstraints(kParkedConstraints);
  }
  Utilities::FreezCharacterMovement(character, false);
}

void PlayerStateManager::Bind(engine::ClassBinder<PlayerStateManager>& b) {
  using M = PlayerStateManager;
  // _currentState is not bound; OnStartLevel or ChangeState has to create it.
  b.Field("GamePlayCameras", &M::GamePlayCameras)
      .Field("currentStateName", &M::currentStateName)
      .Field("player1", &M::player1)
      .Field("player2", &M::player2)
      .Field("ReviveDeadPlayer", &M::ReviveDeadPlayer)
      .Field("InnerHamer", &M::InnerHamer)
      .Field("OuterHamer", &M::OuterHamer)
      .Field("player1Data", &M::player1Data)
      .Field("player2Data", &M::player2Data)
      .Field("BirdNavMeshFollwer", &M::BirdNavMeshFollwer)
      .Field("IsPlayerDead", &M::IsPlayerDead)
      .Method("UpdateCharacterData", &M::UpdateCharacterData)
      .Method("UpdateFreezeUI", &M::UpdateFreezeUI)
      .Method("UpdateSmashUI", &M::UpdateSmashUI);
}

// State objects.

void Player1Properties::Show() {
  PlayerData& d = manager->player1Data;
  // A character in the middle of an interaction gets its inputs back only while
  // IsPlayerControlEnable is set. In state Action with that flag off, it becomes light again and
  // the bird follows it, but its inputs stay untouched.
  bool inputsOn = d.playerActionState == PlayerActionState::Free ||
                  (d.playerActionState == PlayerActionState::Action && AppConstant::IsPlayerControlEnable);
  manager->Activate(manager->player1.Get(), d, inputsOn);
}

void Player1Properties::Hide() { manager->Park(manager->player1.Get(), manager->player1Data); }

// Unlike for player 1, the inputs go on whatever the action state is.
void Player2Properties::Show() { manager->Activate(manager->player2.Get(), manager->player2Data, true); }

void Player2Properties::Hide() { manager->Park(manager->player2.Get(), manager->player2Data); }

}  // namespace game
