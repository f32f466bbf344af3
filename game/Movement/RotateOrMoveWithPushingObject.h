#pragma once
// RotateOrMoveWithPushingObject: a follower that subscribes at most once per pushing object, is
// blocked from positive turns by a box in a rotation-block volume, may turn along clamped euler
// angles, and moves by player 1's vertical input.
#include "game/Movement/PushingObjectFollower.h"

namespace game {

class RotateOrMoveWithPushingObject : public PushingObjectFollower {
 public:
  static void Bind(engine::ClassBinder<RotateOrMoveWithPushingObject>& b) { BindFollower(b); }

 protected:
  bool SubscribesOnce() const override { return true; }
  bool BlocksPositiveTurns() const override { return true; }
  bool UsesClampedEuler() const override { return true; }
  bool FrozenWaterHolds() const override { return false; }
  engine::CharacterInput* MoveInput() const override;
  void OnStepStart(const engine::Quaternion&) override {}
};

}  // namespace game
