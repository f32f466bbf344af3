/*
 * Runs the pad session around the lens puzzle. PerformAction disarms the trigger and starts
 * SignPuzzleEnable, which strips the pad's old listeners, waits, then binds the buttons to the
 * inherited lens controls. The session closes through PerformActionOnTriggerExit, reached from the
 * pad's action button, StatuePuzzleTurn or OnCompletion, and that routine arms the collider again.
 * OnCompletion also shows the image and queues the level's completion sequence. The pad is shared,
 * so its listeners must be cleared before new ones are added.
 */
#include "game/Puzzles/Light/LensSortingPuzzleTriggerHandler.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/Gameplay/UI/GameplayPanels.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Light/LightSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void LensSortingPuzzleTriggerHandler::SetOwnCollider(bool on) {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

// The collider goes off so the trigger cannot be set off again while the pad is open;
// PerformActionOnTriggerExit turns it back on.
void LensSortingPuzzleTriggerHandler::PerformAction(engine::GameObject*) {
  PuzzleSteps::ShowActionButton(false);
  StartCoroutine(SignPuzzleEnable());
  SetOwnCollider(false);
  PuzzleSteps::SetActive(_indicatorObject, false);
}

engine::Routine LensSortingPuzzleTriggerHandler::SignPuzzleEnable() {
  // ShowCompletionImage sets the image's scale to zero, so the size to grow back to is taken here,
  // on opening.
  if (_completionImage) originalScale = _completionImage->transform()->localScale();
  PuzzleSteps::SetActive(_virtualCamera, true);
  if (GameplayUIStateManager* screen = LightSteps::Screen()) screen->SwitchSignMatchUIPanel();
  SignMatchUIPanel* pad = LightSteps::Pad();
  if (pad) pad->isChangeListner = false;
  PuzzleSteps::ShowActionButton(false);
  if (pad) {
    // Without this clearing, a second opening would add a second set of listeners, and one press
    // of upBtn would call SelectUp twice.
    if (pad->upBtn) pad->upBtn->onClick.RemoveAllListeners();
    if (pad->downBtn) pad->downBtn->onClick.RemoveAllListeners();
    if (pad->clockWiseButton) pad->clockWiseButton->triggers.clear();
    if (pad->antiClockWiseButton) pad->antiClockWiseButton->triggers.clear();
  }
  co_await engine::WaitForSeconds(0.5f);
  // The pad is fetched again because the raw pointer from before the wait may no longer hold after
  // it.
  pad = LightSteps::Pad();
  if (!pad) co_return;
  // The listeners sit on the pad and can outlast this component, so each one captures a Ref and
  // tests it before use.
  engine::Ref<LensSortingPuzzleTriggerHandler> self(this);
  if (engine::Button* action = pad->triggerActionButton.Get()) {
    action->gameObject()->SetActive(true);
    action->onClick.RemoveAllListeners();
    action->onClick.AddListener([self] {
      if (self) self->StartCoroutine(self->PerformActionOnTriggerExit(LightSteps::ControlledPlayer()));
    });
  }
  if (pad->upBtn) pad->upBtn->onClick.AddListener([self] {
    if (self) self->SelectUp();
  });
  if (pad->downBtn) pad->downBtn->onClick.AddListener([self] {
    if (self) self->SelectDown();
  });
  // Shared by both ring buttons. In free movement, letting go stops the turn and tests the puzzle;
  // in other modes it does nothing, so a fixed step is not cut short by the release.
  auto released = [self](const engine::PointerEventData&) {
    if (self && self->movementMode == MovementMode::FreeMovement) {
      self->rotateDirection = 0;
      self->CheckPuzzleCompletion();
    }
  };
  using engine::PointerEventType;
  Utilities::AddEvent(pad->clockWiseButton.Get(), PointerEventType::PointerDown, [self](const engine::PointerEventData&) {
    if (self) self->StartRotateRight();
  });
  Utilities::AddEvent(pad->clockWiseButton.Get(), PointerEventType::PointerUp, released);
  Utilities::AddEvent(pad->antiClockWiseButton.Get(), PointerEventType::PointerDown,
                      [self](const engine::PointerEventData&) {
                        if (self) self->StartRotateLeft();
                      });
  Utilities::AddEvent(pad->antiClockWiseButton.Get(), PointerEventType::PointerUp, released);
}

engine::Routine LensSortingPuzzleTriggerHandler::PerformActionOnTriggerExit(engine::GameObject*) {
  PuzzleSteps::SetActive(_virtualCamera, false);
  if (SignMatchUIPanel* pad = LightSteps::Pad(); pad && pad->triggerActionButton)
    pad->triggerActionButton->gameObject()->SetActive(false);
  SetOwnCollider(true);
  PuzzleSteps::EndCutscene();
  co_await engine::NextFrame();
}

// The pad closes at once, while the level sequence waits in its own routine.
void LensSortingPuzzleTriggerHandler::OnCompletion() {
  ShowCompletionImage();
  StartCoroutine(DelayedCompletionActions());
  StartCoroutine(PerformActionOnTriggerExit(LightSteps::ControlledPlayer()));
}

void LensSortingPuzzleTriggerHandler::StatuePuzzleTurn() {
  StartCoroutine(PerformActionOnTriggerExit(LightSteps::ControlledPlayer()));
}

// originalScale stays (1, 1, 1) if the pad was never opened. An image with no renderer is shown at
// its own scale, without fade or growth.
void LensSortingPuzzleTriggerHandler::ShowCompletionImage() {
  if (!_completionImage) return;
  _completionImage->SetActive(true);
  auto* r = _completionImage->GetComponent<engine::Renderer>();
  if (!r) return;
  if (engine::Material* m = r->material()) engine::MaterialTweens::Fade(m, 1.f, 0.8f).SetEase(engine::Ease::OutSine);
  engine::Transform* t = _completionImage->transform();
  t->SetLocalScale(engine::Vec3::Zero);
  engine::TransformTweens::Scale(t, originalScale, 0.8f).SetEase(engine::Ease::OutBack);
}

engine::Routine LensSortingPuzzleTriggerHandler::DelayedCompletionActions() {
  // The image tweens take 0.8 s, so the finished image stands for about 1.7 s before the level
  // sequence starts.
  co_await engine::WaitForSeconds(2.5f);
  PuzzleSteps::SetActive(_virtualCamera, false);
  LightSteps::EnablePlayerUI();
  PuzzleSteps::ShowActionButton(false);
  // This component hosts the sequence, although the routine belongs to puzzlecompletion.
  if (puzzlecompletion) StartCoroutine(puzzlecompletion->LevelCompletionSequence());
}

void LensSortingPuzzleTriggerHandler::Bind(engine::ClassBinder<LensSortingPuzzleTriggerHandler>& b) {
  using L = LensSortingPuzzleTriggerHandler;
  // Adds the inherited lens fields and methods to this type's own binder.
  BindPuzzle(b);
  b.Field("puzzlecompletion", &L::puzzlecompletion)
      .Field("_indicatorObject", &L::_indicatorObject)
      .Field("_inputAction", &L::_inputAction)
      .Field("_playerSelection", &L::_playerSelection)
      .Field("_virtualCamera", &L::_virtualCamera)
      .Field("_completionImage", &L::_completionImage)
      .Method("OnCompletion", &L::OnCompletion)
      .Method("StatuePuzzleTurn", &L::StatuePuzzleTurn);
}

}  // namespace game
