#pragma once
// SeesawAndSplineDualTriggerHandler: one end of a seesaw made of two such triggers, each naming
// the other. Player 2 waits on one end (Y); player 1 landing on the other end (X) strictly later
// throws player 2 along Y's arc mover. Entry times of -1 mean "not inside"; a throw in the air
// blocks another and keeps player 2 as the arc's target until it ends.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Puzzles/Light/ProjectileMover.h"

namespace game {

class SeesawAndSplineDualTriggerHandler : public engine::Script, public ITriggerable {
 public:
  static constexpr float kBoardSeconds = 0.5f;
  static constexpr float kLaunchDelay = 0.25f;
  static constexpr float kThrowShot = 2.5f;

  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  engine::Ref<engine::GameObject> IndicatorObject;
  engine::Ref<engine::Transform> _balancingPlatform;
  engine::Vector3 _platformRotation{0.f, 0.f, 0.f};
  engine::Ref<engine::GameObject> _camera;
  engine::Ref<ProjectileMover> projectileMover;
  engine::Ref<SeesawAndSplineDualTriggerHandler> otherTrigger;
  bool isPlayer1Inside = false;
  bool isPlayer2Inside = false;
  float player1EntryTime = -1.f;
  float player2EntryTime = -1.f;
  bool isPlayer2Jumping = false;
  engine::Ref<engine::GameObject> player1;
  engine::Ref<engine::GameObject> player2;

  void Awake() override;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;

  engine::Routine HandleEntry(engine::Ref<engine::GameObject> player);
  engine::Routine ThrowSequence();

  static void Bind(engine::ClassBinder<SeesawAndSplineDualTriggerHandler>& b);

 private:
  void OnPlayer1Entered();
  void OnPlayer2Entered();
};

}  // namespace game
