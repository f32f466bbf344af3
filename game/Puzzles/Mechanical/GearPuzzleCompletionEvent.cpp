/*
 * Checks two trigger volumes and, when both report triggered, starts the cutscene, closes the
 * volumes, plays the door state and schedules the second half. Invoke only schedules, so the
 * milestone goes out at the start of the shot, while PlayerControlDisable runs kShotSeconds later.
 * That call goes by name, so the string and the method's name have to change together.
 */
#include "game/Puzzles/Mechanical/GearPuzzleCompletionEvent.h"

#include "game/Puzzles/Mechanical/TimedObjectTriggerCheck.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

// A missing check counts as not triggered, so the completion cannot start while either reference
// is unset.
bool IsTriggered(const GearPuzzleCompletionEvent::TimedTriggerCheckProperties& check) {
  return check.TimedObjectTriggerCheck && check.TimedObjectTriggerCheck->isTrigger;
}

void Close(const GearPuzzleCompletionEvent::TimedTriggerCheckProperties& check) {
  if (check.anim) check.anim->SetEnabled(true);
  if (check.collider) check.collider->SetEnabled(false);
}

}  // namespace

void GearPuzzleCompletionEvent::OnCheckPuzzleCompletion() {
  // Both flags are read afresh on each call, so the order in which the volumes are filled does not
  // matter.
  if (!IsTriggered(TimedObjectTriggerCheck_1) || !IsTriggered(TimedObjectTriggerCheck_2)) return;
  PuzzleSteps::BeginCutscene();
  Close(TimedObjectTriggerCheck_1);
  Close(TimedObjectTriggerCheck_2);
  PuzzleSteps::SetActive(completionCam, true);
  if (fenceDoorAnim) fenceDoorAnim->Play(fenceDoorAnimationName);
  Invoke("PlayerControlDisable", kShotSeconds);
  PuzzleSteps::SendMilestone("_Objective_2_GearPuzzle");
}

void GearPuzzleCompletionEvent::PlayerControlDisable() {
  // Ending the cutscene comes before the null check, so the shot ends even when no handle is
  // assigned.
  PuzzleSteps::EndCutscene(completionCam);
  if (!pushingObject) return;
  // The character inside lets go, whichever of the two holds the handle.
  if (engine::GameObject* inside = pushingObject->interaction.player())
    pushingObject->StartCoroutine(pushingObject->DisablePushingObject(inside));
}

void GearPuzzleCompletionEvent::TimedTriggerCheckProperties::Bind(
    engine::ClassBinder<TimedTriggerCheckProperties>& b) {
  using P = TimedTriggerCheckProperties;
  b.Field("TimedObjectTriggerCheck", &P::TimedObjectTriggerCheck).Field("anim", &P::anim).Field("collider", &P::collider);
}

void GearPuzzleCompletionEvent::Bind(engine::ClassBinder<GearPuzzleCompletionEvent>& b) {
  using G = GearPuzzleCompletionEvent;
  b.Field("TimedObjectTriggerCheck_1", &G::TimedObjectTriggerCheck_1)
      .Field("TimedObjectTriggerCheck_2", &G::TimedObjectTriggerCheck_2)
      .Field("pushingObject", &G::pushingObject)
      .Field("fenceDoorAnim", &G::fenceDoorAnim)
      .Field("fenceDoorAnimationName", &G::fenceDoorAnimationName,
             {.names = engine::ContentName::AnimatorState, .of = "fenceDoorAnim"})
      .Field("completionCam", &G::completionCam)
      .Method("OnCheckPuzzleCompletion", &G::OnCheckPuzzleCompletion)
      .Method("PlayerControlDisable", &G::PlayerControlDisable);
}

}  // namespace game
