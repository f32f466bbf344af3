#pragma once
// RotatePlateSmoothly: a follower that adds its handlers at every subscription, always turns
// plainly, holds back records that may not act while the water is frozen, moves by the
// controlled player's vertical input and logs where each step will end.
#include "game/Movement/PushingObjectFollower.h"

namespace game {

class RotatePlateSmoothly : public PushingObjectFollower {
 public:
  static void Bind(engine::ClassBinder<RotatePlateSmoothly>& b) { BindFollower(b); }

 protected:
  bool SubscribesOnce() const override { return false; }
  bool BlocksPositiveTurns() const override { return false; }
  bool UsesClampedEuler() const override { return false; }
  bool FrozenWaterHolds() const override { return true; }
  engine::CharacterInput* MoveInput() const override;
  void OnStepStart(const engine::Quaternion& end) override;
};

}  // namespace game
