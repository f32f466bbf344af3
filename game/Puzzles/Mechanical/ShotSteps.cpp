/*
 * Stateless helpers that reach the gameplay screen and the hub afresh on each call and do nothing
 * when either is absent. ReleaseSharedCamera goes through PointSharedCamera, and PlayAndLength
 * through CurrentLength, so the null handling sits in one place.
 */
#include "game/Puzzles/Mechanical/ShotSteps.h"

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/character/FollowCamera.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void ShotSteps::Fade(float duration) {
  if (GameplayUIStateManager* screen = Screen()) screen->FadeInOutEffect(duration, ImageFadeEffect::FadeIn);
}

void ShotSteps::ShowFadePanel() {
  if (GameplayUIStateManager* screen = Screen()) PuzzleSteps::SetActive(screen->fadeInOutPanel, true);
}

void ShotSteps::PointSharedCamera(engine::Transform* follow, engine::Transform* lookAt) {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->virtualCamera) return;
  hub->virtualCamera->SetFollow(follow);
  hub->virtualCamera->SetLookAt(lookAt);
}

// A missing follow camera or midpoint is passed on as null, which replaces the shot's target
// instead of leaving the camera on it.
void ShotSteps::ReleaseSharedCamera() {
  auto hub = FiniteStateHandler::instance;
  if (!hub) return;
  PointSharedCamera(hub->followCamera ? hub->followCamera->transform() : nullptr,
                    hub->midpoint ? hub->midpoint->transform() : nullptr);
}

// Without an animator the length is 0, the same answer CurrentLength gives.
float ShotSteps::PlayAndLength(engine::Animator* animator, const std::string& state) {
  if (!animator) return 0.f;
  animator->Play(state);
  return CurrentLength(animator);
}

float ShotSteps::CurrentLength(engine::Animator* animator) {
  return animator ? animator->GetCurrentState(0).length : 0.f;
}

}  // namespace game
