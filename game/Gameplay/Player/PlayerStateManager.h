#pragma once
// PlayerStateManager: the two characters (player 1 the female, player 2 the male), their records,
// which one is controlled, the switch between them and the death check.
//
// A switch hides the current state object (the character left behind is parked: heavy, its
// position x and rotation frozen, movement inputs off) and shows the other (light again, only
// rotation frozen, inputs on as its state object allows), then refreshes both healths. The death
// check runs at most once until a revive clears IsPlayerDead: the first dead character gets the
// death cutscene and a frozen camera, and the level fails 2.5 s of scaled time later.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Companions/NavmeshFollow.h"
#include "game/Gameplay/Player/PlayerBaseState.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/UI/GameplayUIEnum.h"

namespace game {

class PlayerStateManager : public engine::Script {
 public:
  static constexpr float kFreeMass = 50.f;
  static constexpr float kParkedMass = 1000.f;
  static constexpr int kFreeConstraints = 112;    // rotation frozen on all axes
  static constexpr int kParkedConstraints = 114;  // and position x
  static constexpr float kDeathToFailSeconds = 2.5f;

  engine::Ref<engine::GameObject> GamePlayCameras;
  GameplayUIEnum currentStateName = GameplayUIEnum::Player1Control;
  engine::Ref<engine::GameObject> player1;
  engine::Ref<engine::GameObject> player2;
  engine::Ref<engine::GameObject> ReviveDeadPlayer;
  engine::Ref<engine::GameObject> InnerHamer;
  engine::Ref<engine::GameObject> OuterHamer;
  PlayerData player1Data;
  PlayerData player2Data;
  engine::Ref<NavmeshFollow> BirdNavMeshFollwer;
  bool IsPlayerDead = false;
  std::unique_ptr<PlayerBaseState> _currentState;

  engine::Transform* CurrentPlayer() const;
  engine::Transform* CurrentPlayer(PlayerPerformTriggerAction selection) const;
  PlayerData* CurrentPlayerData(const engine::GameObject* obj);

  void OnStartLevel(PlayerControl playerControl);
  void SwitchPlayerControl();
  void ChangeState(std::unique_ptr<PlayerBaseState> newState, GameplayUIEnum stateName);
  void UpdateCharacterData();
  engine::Routine DeadCheck(engine::Ref<engine::GameObject> character);
  void UpdateFreezeUI();
  void UpdateSmashUI();
  void UpdatePlayerState(engine::GameObject* player, PlayerActionState state);
  engine::GameObject* CheckDeadPlayer();

  // Rigid body and inputs of a character taking or leaving control.
  void Activate(engine::GameObject* character, const PlayerData& data, bool inputsOn);
  void Park(engine::GameObject* character, const PlayerData& data);
  void PointBirdAt(engine::GameObject* character);

  static void Bind(engine::ClassBinder<PlayerStateManager>& b);

 private:
  static float HealthOf(const PlayerData& data);
};

}  // namespace game
