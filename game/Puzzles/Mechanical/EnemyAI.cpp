/*
 * Decides each LateUpdate what the monster does. While canEnemyFollowCentralPoint is off, the
 * player's distance, height and angle choose between chasing, turning on the spot and patrolling;
 * once it is on, the camera action fires a single time. Patrol keeps its progress in _assignPoint
 * and _walkComplete, which the detection code also changes. The animator gets the flags after the
 * decisions, so it sees the current frame's result.
 */
#include "game/Puzzles/Mechanical/EnemyAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Puzzles/Mechanical/MonsterAttackAction.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

void Say(const char* sound) { PuzzleSteps::PlaySound(sound, 1.f, 1.f, true); }

}  // namespace

void EnemyAI::Start() {
  _walkComplete = false;
  _agent = GetComponent<engine::NavAgent>();
  PlayerStateManager* players = TrapSteps::Players();
  // Looked up once: the monster keeps this target, and without one LateUpdate returns at once.
  _playerTransform = players ? players->CurrentPlayer() : nullptr;
}

void EnemyAI::LateUpdate() {
  if (!_playerTransform) return;
  engine::Vector3 self = transform()->position();
  engine::Vector3 target = _playerTransform->position();
  float distance = engine::Vec3::Distance(self, target);
  float vertical = std::fabs(self.y - target.y);
  engine::Vector3 offset = target - self;
  float length = engine::Vec3::Magnitude(offset);
  // On the same spot there is no direction to divide out. The zero vector then fails the length
  // test below and leaves the angle at 0, which counts as straight ahead.
  engine::Vector3 direction = length > 1e-5f ? offset / length : engine::Vector3(0.f);
  engine::Vector3 forward = transform()->forward();
  float lengths = engine::Vec3::Magnitude(forward) * engine::Vec3::Magnitude(direction);
  float angle = 0.f;
  // The clamp keeps a rounded value such as 1.0000001 out of acos, which would return NaN. The
  // result runs from 0 to 180 degrees and does not tell the side.
  if (lengths >= 1e-15f)
    angle = std::acos(std::clamp(engine::Vec3::Dot(forward, direction) / lengths, -1.f, 1.f)) * engine::Mathf::Rad2Deg;
  // This is the y part of forward x direction, and its sign gives the side. Facing (0, 0, 1) with
  // the player towards (1, 0, 0) it is 1 * 1 - 0 * 0 = 1, so the flag is true.
  _isPlayerToLeft = forward.z * direction.x - forward.x * direction.z > 0.f;

  if (!canEnemyFollowCentralPoint) {
    // Cleared in this mode, so switching to the central point again fires the camera action again.
    _canEnemyPerformAction = false;
    HandlePlayerDetection(distance, vertical, direction, angle);
  } else if (!_canEnemyPerformAction) {
    _canChase = false;
    _walkComplete = true;
    if (cameraActionHandler) cameraActionHandler->OnCameraAction();
    _canEnemyPerformAction = true;
  }

  SetFloat("distanceToTarget", distance);
  SetFloat("distanceToCentralPoint", centralPoints ? engine::Vec3::Distance(self, centralPoints->position()) : 0.f);
  SetBool("playerSighted", _playerSighted);
  SetBool("RandomWalk", _randomWalk);
  SetBool("WalkComplete", _walkComplete);
  SetBool("Chase", _canChase);
}

void EnemyAI::HandlePlayerDetection(float distance, float verticalDistance, const engine::Vector3&, float angle) {
  // Both limits must hold, so a player within range but too far above or below is not noticed.
  if (distance <= detectionRange && verticalDistance <= heightDetectionRange) {
    SetAgentSpeeds(followSpeed, followAngularSpeed);
    _walkComplete = false;
    // Chasing and turning both replace the agent's path, so the old patrol point no longer counts
    // as assigned.
    _assignPoint = false;
    // The angle is measured to either side of forward, so an eyeRange of 60 covers 120 degrees in
    // all.
    if (angle <= eyeRange) {
      _playerSighted = true;
      _canChase = true;
      HandleChasingPlayer(distance);
    } else {
      ResetChase();
    }
    return;
  }
  SetAgentSpeeds(walkingSpeed, walkingAngularSpeed);
  _playerSighted = true;  // as the level was built: a patrolling monster reads as having sighted
  HandleRandomWalk();
}

void EnemyAI::HandleChasingPlayer(float distance) {
  _currentClipInfo = animator ? animator->GetCurrentClips(0) : std::vector<engine::AnimatorClipSnapshot>{};
  bool idle = !_currentClipInfo.empty() && _currentClipInfo.front().clipName == "Idle";
  // No new destination is given while the first clip on layer 0 is "Idle". A missing animator or
  // an empty clip list counts as not idle, so the chase goes on.
  if (!idle && _agent) _agent->SetDestination(_playerTransform->position());
  // Written on each chasing frame, so a player who steps out of attackRange ends the attack.
  SetBool("Attacking", distance <= attackRange);
  Say("say1");
}

void EnemyAI::ResetChase() {
  if (_randomWalk) {
    _randomWalk = false;
    _walkComplete = true;
  }
  SetBool("Attacking", false);
  _playerSighted = false;
  _canChase = false;
  if (_agent) _agent->ResetPath();
  // ResetChase runs on every frame that the player is near but out of view. Without the guard each
  // of them would start another turn; with it, the side chosen first holds until the turn is over.
  if (!_isRotating) StartCoroutine(RotateAndFollow(_isPlayerToLeft ? 1.f : -1.f));
}

engine::Routine EnemyAI::RotateAndFollow(float direction) {
  _isRotating = true;
  SetFloat("rotation", direction);
  co_await engine::WaitForSeconds(kTurnSeconds);
  Say("say1");
  _isRotating = false;
}

// Patrol has three stages. With both flags clear a point is chosen, with _assignPoint alone the
// monster walks, and with both set it rests until ResetWalkComplete clears them.
void EnemyAI::HandleRandomWalk() {
  if (!_walkComplete && !_assignPoint) {
    if (walkPoints.empty()) return;
    // Relies on Range leaving out its upper bound: with 4 points the index must be 0 to 3. The
    // empty list has been turned away above.
    const auto& point = walkPoints[engine::Random::Range(0, static_cast<int>(walkPoints.size()))];
    if (point && _agent) _agent->SetDestination(point->position());
    _assignPoint = true;
    _randomWalk = true;
    Say("say2");
  } else if (_agent && _agent->remainingDistance() < kPointReached && !_walkComplete && _assignPoint) {
    _walkComplete = true;
    _randomWalk = false;
    // The method is named by a string, so a rename must change this text too.
    Invoke("ResetWalkComplete", restTime);
  }
}

void EnemyAI::ResetWalkComplete() {
  _walkComplete = false;
  _assignPoint = false;
}

void EnemyAI::HandleCentralPointFollow(float) {
  _playerSighted = true;
  SetAgentSpeeds(4.5f, 80.f);
  SetBool("Attacking", false);
  if (!_walkComplete && !_assignPoint) {
    if (centralPoints && _agent) _agent->SetDestination(centralPoints->position());
    _canChase = true;
    _assignPoint = true;
    Say("say2");
  } else if (_agent && _agent->remainingDistance() <= kCentralPointReached && !_walkComplete && _assignPoint) {
    _canChase = false;
    _walkComplete = true;
    if (cameraActionHandler) cameraActionHandler->OnCameraAction();
    Say("say1");
  }
}

void EnemyAI::SetBool(const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void EnemyAI::SetFloat(const char* name, float value) {
  if (animator) animator->SetFloat(name, value);
}

void EnemyAI::SetAgentSpeeds(float speed, float angular) {
  // The agent comes from GetComponent in Start and may be absent; the monster then still drives
  // its animator.
  if (!_agent) return;
  _agent->SetSpeed(speed);
  _agent->SetAngularSpeed(angular);
}

void EnemyAI::Bind(engine::ClassBinder<EnemyAI>& b) {
  using E = EnemyAI;
  b.Field("cameraActionHandler", &E::cameraActionHandler)
      .Field("animator", &E::animator)
      .Field("centralPoints", &E::centralPoints)
      .Field("walkPoints", &E::walkPoints)
      .Field("canEnemyFollowCentralPoint", &E::canEnemyFollowCentralPoint)
      .Field("attackRange", &E::attackRange)
      .Field("detectionRange", &E::detectionRange)
      .Field("eyeRange", &E::eyeRange)
      .Field("heightDetectionRange", &E::heightDetectionRange)
      .Field("followSpeed", &E::followSpeed)
      .Field("followAngularSpeed", &E::followAngularSpeed)
      .Field("walkingSpeed", &E::walkingSpeed)
      .Field("walkingAngularSpeed", &E::walkingAngularSpeed)
      .Field("restTime", &E::restTime)
      .Method("ResetWalkComplete", &E::ResetWalkComplete);
}

}  // namespace game
