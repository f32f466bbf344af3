/*
 * Plays the finale as one timed coroutine, started by a sprite whose triggerType equals the
 * detector's. The objects it shows and the doors it opens belong to the SignMatchTrigger, while
 * the handles and sprites come from the detector's own lists. Player control is taken away near
 * the start and given back in the last step, so the steps between run as a cutscene. With the
 * waits passed from OnTriggerEnter it lasts 0.25 + 1 + 2 + 2.5 = 5.75 seconds.
 */
#include "game/Puzzles/Light/SignMatchSpriteTriggerDetector.h"

#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/GamePlayPanel.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/Light/SignMatchTrigger.h"
#include "game/Puzzles/Light/TowerLightController.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void SignMatchSpriteTriggerDetector::OnTriggerEnter(engine::Collider* other) {
  auto* sprite = other ? other->GetComponent<SignMatchSpriteTriggerIdentifier>() : nullptr;
  if (!sprite || sprite->triggerType != triggerType) return;
  if (signMatchTrigger && signMatchTrigger->puzzleCompletorEffect) signMatchTrigger->puzzleCompletorEffect->Play();
  PuzzleSteps::StopSound();
  StartCoroutine(DoActionOnPuzzleComplete(0.25f, 1.f, 2.f, 2.5f));
}

// The four waits fall, in order, between hiding the markers and releasing the handles, between
// showing the completed object and the door camera, between that camera and the door clips, and
// between the open doors and the return of control.
engine::Routine SignMatchSpriteTriggerDetector::DoActionOnPuzzleComplete(float waitBeforeHideHandles,
                                                                          float waitBeforePuzzleObject,
                                                                          float waitBeforeDoorAnimations,
                                                                          float waitBeforePuzzleCompletion) {
  // A local Ref that is tested again after each wait, since the puzzle may be destroyed while the
  // routine is suspended.
  engine::Ref<SignMatchTrigger> puzzle = signMatchTrigger;
  if (puzzle)
    for (auto& marker : puzzle->handleIndicators) PuzzleSteps::SetActive(marker, false);
  co_await engine::WaitForSeconds(waitBeforeHideHandles);

  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (hub) hub->OnClickCutscenePanelEnable();
  engine::Transform* current = hub && hub->playerStateManager ? hub->playerStateManager->CurrentPlayer() : nullptr;
  for (auto& handle : towerLightControllers) {
    if (!handle) continue;
    // The release needs to know who is controlled now; with no current player it is started with
    // null.
    StartCoroutine(handle->TowerLightControllerDisable(current ? current->gameObject() : nullptr));
    // Without the trigger flag the box becomes a solid collider, so it stops raising trigger
    // events for players who walk up to the handle.
    if (auto* box = handle->GetComponent<engine::BoxCollider>()) box->SetIsTrigger(false);
  }
  for (auto& sprite : spritesPuzzle) {
    if (!sprite) continue;
    sprite->SetColor(spriteColorAfterCompletionPuzzle);
    sprite->SetEnabled(false);
  }
  if (puzzle) PuzzleSteps::SetActive(puzzle->PuzzleObjectAfterCompletion, true);
  co_await engine::WaitForSeconds(waitBeforePuzzleObject);

  if (puzzle) PuzzleSteps::SetActive(puzzle->levelCompletionDoorCamera, true);
  co_await engine::WaitForSeconds(waitBeforeDoorAnimations);

  if (puzzle) {
    PlayClip(puzzle->doorLeft);
    PlayClip(puzzle->doorRight);
  }
  PuzzleSteps::PlaySound("Door Open Successfully", 1.f);
  // The exit is switched on only after the door clips have started, so the level cannot be left
  // through it earlier in the finale.
  if (puzzle) PuzzleSteps::SetActive(puzzle->levelCompletionTrigger, true);
  co_await engine::WaitForSeconds(waitBeforePuzzleCompletion);

  if (puzzle) PuzzleSteps::SetActive(puzzle->levelCompletionDoorCamera, false);
  // Fetched again because the pointer taken before the waits may no longer be valid.
  hub = FiniteStateHandler::instance.Get();
  if (hub) hub->OnClickPlayerControlEnable();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  if (ui && ui->gameplayUIPanel && ui->gameplayUIPanel->ControlChangeButton)
    ui->gameplayUIPanel->ControlChangeButton->SetInteractable(true);
}

void SignMatchSpriteTriggerDetector::Bind(engine::ClassBinder<SignMatchSpriteTriggerDetector>& b) {
  using D = SignMatchSpriteTriggerDetector;
  b.Field("triggerType", &D::triggerType)
      .Field("signMatchTrigger", &D::signMatchTrigger)
      .Field("towerLightControllers", &D::towerLightControllers)
      .Field("spritesPuzzle", &D::spritesPuzzle)
      .Field("spriteColorAfterCompletionPuzzle", &D::spriteColorAfterCompletionPuzzle);
}

}  // namespace game
