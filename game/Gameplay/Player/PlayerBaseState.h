#pragma once
// The state object of the controlled character: Show when it takes control, Hide when it leaves.
namespace game {

class PlayerStateManager;

class PlayerBaseState {
 public:
  explicit PlayerBaseState(PlayerStateManager* m) : manager(m) {}
  virtual ~PlayerBaseState() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void UpdateState() {}

  PlayerStateManager* manager;
};

// Player 1 (the female character): its inputs come back only when it is free or its
// interaction allows control.
class Player1Properties : public PlayerBaseState {
 public:
  using PlayerBaseState::PlayerBaseState;
  void Show() override;
  void Hide() override;
};

// Player 2 (the male character): its inputs always come back.
class Player2Properties : public PlayerBaseState {
 public:
  using PlayerBaseState::PlayerBaseState;
  void Show() override;
  void Hide() override;
};

}  // namespace game
