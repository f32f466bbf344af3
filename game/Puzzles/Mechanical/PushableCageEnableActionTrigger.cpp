/*
 * Starts a tutorial step when a collider tagged "Finish" enters, then deactivates its own object.
 * Both callbacks reach the tutorial through HubTutorial, which gives null when there is no hub.
 */
#include "game/Puzzles/Mechanical/PushableCageEnableActionTrigger.h"

#include "engine/physics/Collider.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Tutorial/TutorialManager.h"

namespace game {

namespace {
TutorialManager* HubTutorial() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  return hub ? hub->Tutorial() : nullptr;
}
}  // namespace

void PushableCageEnableActionTrigger::Start() {
  TutorialManager* tutorial = HubTutorial();
  // Without a tutorial the volume stays active; it is removed here only when one exists and its
  // IsActionExit is false.
  if (tutorial && !tutorial->IsActionExit) gameObject()->SetActive(false);
}

void PushableCageEnableActionTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->CompareTag("Finish")) return;
  if (TutorialManager* tutorial = HubTutorial()) StartCoroutine(tutorial->OnTutorialStart(currentTutorialState, true));
  // Scheduled even when no tutorial was found. The call goes by name, so the string must match the
  // method and its entry in Bind.
  Invoke("DisableGameobject", kGoneSeconds);
}

void PushableCageEnableActionTrigger::DisableGameobject() { gameObject()->SetActive(false); }

void PushableCageEnableActionTrigger::Bind(engine::ClassBinder<PushableCageEnableActionTrigger>& b) {
  using P = PushableCageEnableActionTrigger;
  b.Field("ActionExitColider", &P::ActionExitColider)
      .Field("currentTutorialState", &P::currentTutorialState)
      .Method("DisableGameobject", &P::DisableGameobject);
}

}  // namespace game
