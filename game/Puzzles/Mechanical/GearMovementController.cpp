/*
 * Turns handle input into playback of two tween clips and records the resulting direction in a
 * pair of flags. OnSubscribeEvent hooks the object up through its subscription, and
 * HandleObjectRotated then picks forward, backward or pause for each input.
 */
#include "game/Puzzles/Mechanical/GearMovementController.h"

namespace game {

void GearMovementController::OnSubscribeEvent() { subscription_.Follow(this); }

void GearMovementController::SetMovementState(bool isForward, bool isBackward) {
  IsMovingForward = isForward;
  IsMovingBackward = isBackward;
}

void GearMovementController::HandleObjectRotated(float input) {
  if (!pathTweenClip) return;
  if (input >= kMoveInput && CanMoveForward) {
    pathTweenClip->PlayForward();
    if (tweenClip) tweenClip->PlayForward();
    SetMovementState(true, false);
  } else if (input <= -kMoveInput && CanMoveBackward) {
    pathTweenClip->PlayBackwards();
    if (tweenClip) tweenClip->PlayBackwards();
    SetMovementState(false, true);
  } else {
    // A closed direction lands here too: input 0.8 with CanMoveForward false pauses both clips and
    // clears both flags.
    pathTweenClip->Pause();
    if (tweenClip) tweenClip->Pause();
    SetMovementState(false, false);
  }
}

void GearMovementController::Bind(engine::ClassBinder<GearMovementController>& b) {
  using G = GearMovementController;
  b.Field("pathTweenClip", &G::pathTweenClip)
      .Field("tweenClip", &G::tweenClip)
      .Field("pushingObjects", &G::pushingObjects)
      .Field("CanMoveForward", &G::CanMoveForward)
      .Field("CanMoveBackward", &G::CanMoveBackward)
      .Method("OnSubscribeEvent", &G::OnSubscribeEvent);
}

}  // namespace game
