#pragma once
// PickupDropTriggerHandler: a carried stone or candle. Lifted to the character's stone hold point;
// put down at a detector's point, on a weight plate, or freely (upright, under `backDropPoint`).
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Movement/PickupDropBase.h"

namespace game {

class StoneHolderDetector;

class PickupDropTriggerHandler : public PickupDropBase, public ITriggerable {
 public:
  static constexpr float kLiftSeconds = 0.8f;
  static constexpr float kWalkAgainSeconds = 0.49f;

  TriggerAction inputAction = TriggerAction::GetButtonDown;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Player_1;
  engine::Ref<engine::Transform> StoneDropPoint;
  engine::Ref<engine::Transform> backDropPoint;
  bool IsStoneDroppedOnPlate = false;
  engine::Ref<StoneHolderDetector> HolderDetector;
  float dropYRotation = 0.f;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine PerformPickup(engine::Ref<engine::GameObject> player) override;
  engine::Routine PerformDrop(engine::Ref<engine::GameObject> player, engine::Ref<engine::BodyIK> playerIK) override;

  static void Bind(engine::ClassBinder<PickupDropTriggerHandler>& b);
};

}  // namespace game
