#pragma once
// The end of a level: the puzzle-solved sequence that opens the exit, the walk-out through the
// exit (5.7 s of scaled time from entering to the report to the level controller), the season
// finale, and the failure sources (a box in a failure volume, a scripted death, lava).
#include "engine/anim/TimelineDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Triggers/TriggerHandler.h"

namespace game {

class LevelHandler;

// The current level's controller through the hub's loader; none when either is missing.
LevelHandler* CurrentLevel();

class PuzzleLevelCompletion : public engine::Script {
 public:
  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<engine::GameObject> Door;
  bool isCompleted = false;

  engine::Routine LevelCompletionSequence();
  static void Bind(engine::ClassBinder<PuzzleLevelCompletion>& b);
};

class GameCompletionTrigger : public TriggerHandler, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::AutoAction;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;
  engine::Ref<engine::Transform> startingPoint;
  engine::Ref<engine::GameObject> levelCompletorVC;
  bool player1Triggered = false;
  bool player2Triggered = false;

  void Start() override {}  // unlike other handlers, the action button is left alone
  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* character) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine OnLevelCompletion(engine::Ref<engine::GameObject> character);

  static void Bind(engine::ClassBinder<GameCompletionTrigger>& b);
};

// Ride levels: every arrival counts against the level's limit; the last one completes the level.
class SplineGameCompletionTrigger : public TriggerHandler, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::AutoAction;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;

  void OnEnable() override;
  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* character) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine OnLevelCompletion();

  static void Bind(engine::ClassBinder<SplineGameCompletionTrigger>& b);
};

class SeasonCompletionHandler : public engine::Script, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::AutoAction;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;
  engine::Ref<engine::TimelineDirector> timeline;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject*) override { StartCoroutine(PlayTimeline()); }
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine PlayTimeline();

  static void Bind(engine::ClassBinder<SeasonCompletionHandler>& b);
};

class LevelFailedOnBoxTrigger : public engine::Script {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  static void Bind(engine::ClassBinder<LevelFailedOnBoxTrigger>&) {}

 private:
  engine::Routine FailAfterDelay();
};

class PlayerDeathEvent : public engine::Script {
 public:
  void PlayerDied();
  void OnPlayerDied();
  static void Bind(engine::ClassBinder<PlayerDeathEvent>& b);
};

class PlayerDiedInTunnelLava : public engine::Script, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::AutoAction;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;
  engine::Ref<engine::GameObject> playerFireParticle;
  bool IsPlayerInLava = false;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* character) override { StartCoroutine(ActionToDo(character)); }
  void PerformActionOnExit(engine::GameObject*) override {}
  engine::Routine ActionToDo(engine::Ref<engine::GameObject> character);

  static void Bind(engine::ClassBinder<PlayerDiedInTunnelLava>& b);
};

}  // namespace game
