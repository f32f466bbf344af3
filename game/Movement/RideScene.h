#pragma once
// RideScene: what the rides and movement zones reach in the gameplay scene (the hub, its screen
// and players) and the few steps several of them share. Every lookup answers none when the hub or
// the part is missing, so callers skip quietly.
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"

namespace game {

class FiniteStateHandler;
class GameplayUIStateManager;
class GameplayTunnelPanel;
class PlayerStateManager;

class RideScene {
 public:
  RideScene() = delete;

  static FiniteStateHandler* Hub();
  static GameplayUIStateManager* Screen();
  static PlayerStateManager* Players();
  static GameplayTunnelPanel* TunnelPanel();
  static engine::GameObject* Player1();
  static engine::GameObject* Player2();

  // Turns a seesaw board to its local Euler angles over `seconds`; nothing without a board.
  static void TiltBoard(engine::Transform* board, const engine::Vector3& euler, float seconds);
  // Player 2's animator plays "BigJump", when player 2 and its animator exist.
  static void PlayBigJump();
  // The ride's HUD on the tunnel panel: no jump button, the glider's health bar.
  static void ShowRideHud();
  // A screen fade of `seconds` (the fade-out direction).
  static void FadeOut(float seconds);
  // Switches an object on or off when it exists.
  static void SetActive(engine::GameObject* go, bool on);
};

}  // namespace game
