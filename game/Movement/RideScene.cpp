/*
 * Reaches scene parts by walking from the global hub to its managers and on to their panels or
 * players, testing each link. Nothing is cached, so each call sees the scene as it is then. The
 * shared steps build on these lookups and do nothing when a link is missing.
 */
#include "game/Movement/RideScene.h"

#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

// Hands out a plain pointer that keeps nothing alive, so look it up again instead of storing it.
FiniteStateHandler* RideScene::Hub() { return FiniteStateHandler::instance.Get(); }

GameplayUIStateManager* RideScene::Screen() {
  FiniteStateHandler* hub = Hub();
  return hub ? hub->gameplayUIStateManager.Get() : nullptr;
}

PlayerStateManager* RideScene::Players() {
  FiniteStateHandler* hub = Hub();
  return hub ? hub->playerStateManager.Get() : nullptr;
}

GameplayTunnelPanel* RideScene::TunnelPanel() {
  GameplayUIStateManager* screen = Screen();
  return screen ? screen->tunnelUIPanel.Get() : nullptr;
}

engine::GameObject* RideScene::Player1() {
  PlayerStateManager* players = Players();
  return players ? players->player1.Get() : nullptr;
}

engine::GameObject* RideScene::Player2() {
  PlayerStateManager* players = Players();
  return players ? players->player2.Get() : nullptr;
}

void RideScene::TiltBoard(engine::Transform* board, const engine::Vector3& euler, float seconds) {
  if (board) engine::TransformTweens::LocalRotate(board, euler, seconds);
}

void RideScene::PlayBigJump() {
  engine::GameObject* player2 = Player2();
  engine::Animator* animator = player2 ? player2->GetComponentInChildren<engine::Animator>(true) : nullptr;
  if (animator) animator->Play("BigJump");
}

// Both parts go through SetActive, so a missing jump button does not keep the health bar from
// being shown.
void RideScene::ShowRideHud() {
  GameplayTunnelPanel* panel = TunnelPanel();
  if (!panel) return;
  SetActive(panel->JumpButton.Get(), false);
  SetActive(panel->GliderHealthBar.Get(), true);
}

void RideScene::FadeOut(float seconds) {
  if (GameplayUIStateManager* screen = Screen()) screen->FadeInOutEffect(seconds, ImageFadeEffect::FadeOut);
}

void RideScene::SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace game
