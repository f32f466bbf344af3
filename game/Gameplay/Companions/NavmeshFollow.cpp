/*
 * Steers a navigation agent towards Target from the physics step and picks between plain following
 * and circling by isMoveTowardTheHintSystem. Circling shares two flags with a routine: _isRotating
 * separates the approach from the turn, and _temp marks that the routine is already counting. When
 * its time is up the routine clears both and sends the agent to the current player.
 */
#include "game/Gameplay/Companions/NavmeshFollow.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Player/PlayerStateManager.h"
#include "game/Gameplay/Shortcuts.h"

namespace game {

void NavmeshFollow::Start() {
  _agent = GetComponent<engine::NavAgent>();
  if (!_agent) {
    engine::Log::Warning("[NavmeshFollow] '{0}' has no navigation agent: the bird stays where it is", name());
    return;
  }
  if (engine::Transform* target = Target.Get()) _agent->SetDestination(target->position());
}

void NavmeshFollow::FixedUpdate() {
  if (AppConstant::IsLevelCompletorButton || !Target || !_agent) return;
  if (isMoveTowardTheHintSystem) Circle();
  else Follow();
}

// _agent is used unchecked here, as it is in Follow and Circle; FixedUpdate has tested it and
// Target before any of them runs.
void NavmeshFollow::SetRunning(bool running) {
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (!animator) animator = GetComponentInChildren<engine::Animator>();
  if (running) {
    if (animator) animator->Play(_runAnimationPlay);
    _agent->SetIsStopped(false);
  } else {
    if (animator) animator->SetTrigger(_runAnimationStop);
    _agent->SetIsStopped(true);
  }
}

void NavmeshFollow::Follow() {
  const engine::Vector3 target = Target->position();
  _agent->SetDestination(target);
  if (!IsPlayer) return;
  const engine::Vector3 here = transform()->position();
  const bool away = engine::Vec3::Distance(here, target) > _agent->stoppingDistance();
  // A target well above or below counts as out of reach: with an agent height of 2, a difference
  // of 3 stops the bird however far away it is.
  const bool level = std::fabs(here.y - target.y) <= _agent->height();
  SetRunning(away && level && !AppConstant::IsPlayerInAction);
}

void NavmeshFollow::Circle() {
  const float d = engine::Vec3::Distance(transform()->position(), Target->position());
  if (!_isRotating) {
    _agent->SetDestination(Target->position());
    SetActive(trailParticles, true);
    // Circling begins below StoppingDistance and breaks off above it, so a distance exactly equal
    // changes neither phase.
    if (d < StoppingDistance) {
      _isRotating = true;
      _agent->SetIsStopped(true);
    }
    return;
  }
  RotateAroundTarget();
  // The turn comes through here every physics step, and without _temp each step would start
  // another routine.
  if (!_temp) {
    _temp = true;
    StartCoroutine(RotateAndDisableHintSystem());
  }
  if (d > StoppingDistance) {
    _isRotating = false;
    _agent->SetIsStopped(false);
    _agent->SetDestination(Target->position());
  }
}

void NavmeshFollow::RotateAroundTarget() {
  if (!Target) return;
  const engine::Vector3 centre = Target->position();
  const engine::Vector3 out = engine::Vec3::Normalize(transform()->position() - centre);
  // The pivot lies RotationRadius out from the target on the bird's side, not on the target: with
  // radius 2 and the bird 0.5 away, it turns about a point 1.5 beyond itself.
  const engine::Vector3 pivot = centre + RotationRadius * out;
  transform()->RotateAround(pivot, engine::Vec3::Up, RotationSpeed * engine::Time::deltaTime());
}

engine::Routine NavmeshFollow::RotateAndDisableHintSystem() {
  float elapsed = 0.f;
  while (elapsed < kCircleSeconds) {
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  SetActive(trailParticles, false);
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  // With no hub or no player manager Target becomes null, and FixedUpdate then does nothing until
  // it is set again.
  Target = players ? players->CurrentPlayer() : nullptr;
  _isRotating = false;
  if (_agent) {
    _agent->SetIsStopped(false);
    if (engine::Transform* target = Target.Get()) _agent->SetDestination(target->position());
  }
  _temp = false;
}

void NavmeshFollow::Bind(engine::ClassBinder<NavmeshFollow>& b) {
  using N = NavmeshFollow;
  b.Field("Target", &N::Target)
      .Field("IsPlayer", &N::IsPlayer)
      .Field("RotationSpeed", &N::RotationSpeed)
      .Field("RotationRadius", &N::RotationRadius)
      .Field("StoppingDistance", &N::StoppingDistance)
      .Field("isMoveTowardTheHintSystem", &N::isMoveTowardTheHintSystem)
      .Field("trailParticles", &N::trailParticles)
      .Field("_runAnimationStop", &N::_runAnimationStop, {.names = engine::ContentName::AnimatorParameter})
      .Field("_runAnimationPlay", &N::_runAnimationPlay, {.names = engine::ContentName::AnimatorState})
      .Method("RotateAndDisableHintSystem", &N::RotateAndDisableHintSystem);
}

}  // namespace game
