/*
 * Links a trigger volume to a shared UI button and turns each press into a timed rotation.
 * Entering arms the button with a listener that calls RotateBy90, and leaving hides and disarms
 * it. RotateBy90 admits one Turn at a time through isRotating, and Turn reports the final yaw to
 * the detector only once the motion is over.
 */
#include "game/Puzzles/Light/RotateAndChangeDirection.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/UI/GamePlayPanel.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/Light/LightSteps.h"

namespace game {

void RotateAndChangeDirection::OnTriggerEnter(engine::Collider* other) {
  if (other && other->CompareTag("Player")) SetRotationButton(true);
}

void RotateAndChangeDirection::OnTriggerExit(engine::Collider* other) {
  if (other && other->CompareTag("Player")) SetRotationButton(false);
}

void RotateAndChangeDirection::SetRotationButton(bool canShow) {
  GameplayUIStateManager* screen = LightSteps::Screen();
  if (!screen) {
    engine::Log::Warning("FiniteStateHandler or UIStateManager reference missing!");
    return;
  }
  GamePlayPanel* panel = screen->gameplayUIPanel.Get();
  engine::Button* button = panel ? panel->puzzleRotationButton.Get() : nullptr;
  if (!button) {
    engine::Log::Warning("Puzzle rotation button not found!");
    return;
  }
  // This return comes before both showing and hiding, so while the flag is set the button keeps
  // its visibility and its listener, even when a player leaves.
  if (AppConstant::IsTriggered) return;
  button->gameObject()->SetActive(canShow);
  // Cleared on hide as well as on show, so repeated entries never leave two listeners that would
  // both answer one press.
  button->onClick.RemoveAllListeners();
  if (!canShow) return;
  engine::Ref<RotateAndChangeDirection> self(this);
  button->onClick.AddListener([self] {
    if (self) self->RotateBy90();
  });
}

// Snapping to the nearest quarter first keeps small angle errors from adding up: with a step of
// 90, a yaw of 92 gives 90 + 90 = 180. A yaw of 268 gives 270 + 90 = 360, which becomes 0. Any
// result of 360 or more becomes 0, not its remainder.
float RotateAndChangeDirection::NextYaw(float yaw) const {
  float next = 90.f * engine::Mathf::Round(yaw / 90.f) + rotationStep;
  if (next >= 360.f) next = 0.f;
  return next;
}

// A press during a turn is dropped, not queued.
void RotateAndChangeDirection::RotateBy90() {
  if (isRotating || !targetObject) return;
  StartCoroutine(Turn());
}

engine::Routine RotateAndChangeDirection::Turn() {
  isRotating = true;
  const float next = NextYaw(targetObject->eulerAngles().y);
  const engine::Quaternion from = targetObject->rotation();
  const engine::Quaternion to = engine::Quat::Euler(0.f, next, 0.f);
  float elapsed = 0.f;
  for (;;) {
    if (!targetObject) break;
    // With a duration of 0.3, 0.15 seconds elapsed gives t = 0.5. A duration of 0 skips the
    // division, gives t = 1 and leaves the loop on the first pass without waiting a frame.
    const float t = rotationDuration > 0.f ? engine::Mathf::Clamp01(elapsed / rotationDuration) : 1.f;
    targetObject->SetRotation(engine::Quat::Slerp(from, to, t));
    if (elapsed >= rotationDuration) break;
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  if (targetObject) targetObject->SetRotation(to);
  currentYRotation = next;
  if (gridBlockDetectorHandler && gridBlockDetectorHandler->hasPlaced) gridBlockDetectorHandler->Relight(next);
  isRotating = false;
}

void RotateAndChangeDirection::Bind(engine::ClassBinder<RotateAndChangeDirection>& b) {
  using R = RotateAndChangeDirection;
  b.Field("targetObject", &R::targetObject)
      .Field("rotationStep", &R::rotationStep)
      .Field("rotationDuration", &R::rotationDuration)
      .Field("gridBlockDetectorHandler", &R::gridBlockDetectorHandler)
      .Field("currentYRotation", &R::currentYRotation)
      .Method("RotateBy90", &R::RotateBy90)
      .Method("SetRotationButton", &R::SetRotationButton);
}

}  // namespace game
