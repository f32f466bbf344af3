#pragma once
// EnemyAI: the monster of the monster level. It patrols between walk points (rest, then a fresh
// point), chases the player it saw controlled on its first frame while that player is near, level
// and in front of it, turns in place (by the animator) when the player is near but off its eye
// line, and hands over to the attack shot once per stay of the player in a statue zone. It never
// harms anyone itself. The animator is fed after every frame.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorClipSnapshot.h"
#include "engine/character/NavAgent.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class MonsterAttackAction;

class EnemyAI : public engine::Script {
 public:
  static constexpr float kTurnSeconds = 1.f;
  static constexpr float kPointReached = 2.5f;
  static constexpr float kCentralPointReached = 1.8f;

  engine::Ref<MonsterAttackAction> cameraActionHandler;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> centralPoints;
  std::vector<engine::Ref<engine::Transform>> walkPoints;
  bool canEnemyFollowCentralPoint = false;
  float attackRange = 5.f;
  float detectionRange = 10.f;
  float eyeRange = 15.f;
  float heightDetectionRange = 2.f;
  float followSpeed = 0.25f;
  float followAngularSpeed = 50.f;
  float walkingSpeed = 0.25f;
  float walkingAngularSpeed = 80.f;
  float restTime = 5.f;
  engine::Ref<engine::NavAgent> _agent;
  bool _playerSighted = false, _canChase = false, _walkComplete = false, _assignPoint = false;
  bool _randomWalk = false, _isPlayerToLeft = false, _isRotating = false, _canEnemyPerformAction = false;
  engine::Ref<engine::Transform> _playerTransform;
  std::vector<engine::AnimatorClipSnapshot> _currentClipInfo;

  void Start() override;
  void LateUpdate() override;
  void ResetWalkComplete();
  void HandleCentralPointFollow(float distanceToPlayer);

  static void Bind(engine::ClassBinder<EnemyAI>& b);

 private:
  void HandlePlayerDetection(float distance, float verticalDistance, const engine::Vector3& direction, float angle);
  void HandleChasingPlayer(float distance);
  void ResetChase();
  void HandleRandomWalk();
  engine::Routine RotateAndFollow(float direction);
  void SetBool(const char* name, bool value);
  void SetFloat(const char* name, float value);
  void SetAgentSpeeds(float speed, float angular);
};

}  // namespace game
