/*
 * Runs the ring puzzle from the player's action to the fall of the rings. PerformAction opens the
 * control pad and switches off the trigger's own collider; Leave switches the camera off and the
 * collider on again, so the puzzle can be reopened. Apart from that, Update tests the rings each
 * frame until the puzzle is complete, whether the pad is open or not. Alignment comes from the
 * sensor on each ring's collider object.
 */
#include "game/Puzzles/Light/StatuePuzzleTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/Light/SignMatchTrigger.h"
#include "game/Puzzles/Light/StatuePuzzleTriggerHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

void SetOwnVolume(engine::Component& c, bool on) {
  if (auto* box = c.GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

}  // namespace

void StatuePuzzleTrigger::PerformAction(engine::GameObject*) {
  PuzzleSteps::ShowActionButton(false);
  StartCoroutine(Open());
  SetOwnVolume(*this, false);
}

engine::Routine StatuePuzzleTrigger::Open() {
  PuzzleSteps::SetActive(_virtualCamera, true);
  if (engine::Button* button = PuzzleSteps::ActionButton()) {
    button->gameObject()->SetActive(false);
    // The action button is shared, so listeners from an earlier use are removed; otherwise one
    // press would run them together with Leave.
    button->onClick.RemoveAllListeners();
    engine::Ref<StatuePuzzleTrigger> self(this);
    // The listener stays on the button after this routine ends, so it holds a reference that it
    // can test, and a press does nothing once the puzzle is gone.
    button->onClick.AddListener([self] {
      if (self) self->StartCoroutine(self->Leave());
    });
  }
  SignMatchTrigger::BindPad(*this, _circle, x, y, z);  // shows the pad first
  // The button stays hidden for this second, so the player cannot leave before it is over.
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::ShowActionButton(true);
}

engine::Routine StatuePuzzleTrigger::Leave() {
  PuzzleSteps::SetActive(_virtualCamera, false);
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (hub && hub->gameplayUIStateManager) hub->gameplayUIStateManager->EnablePlayerUI();
  PuzzleSteps::ShowActionButton(false);
  SetOwnVolume(*this, true);
  co_await engine::NextFrame();
}

void StatuePuzzleTrigger::Update() {
  PuzzleTriggerHandler::Update();
  if (!_isPuzzleComplete) CheckRotation();
}

void StatuePuzzleTrigger::CheckRotation() {
  for (auto& ring : _circle) {
    auto* sensor = ring.Collider ? ring.Collider->GetComponent<StatuePuzzleTriggerHandler>() : nullptr;
    // The first ring that is not aligned ends the pass, so later rings keep their flags and
    // material: if the second ring fails, the third is not looked at. A ring without a sensor
    // counts as not aligned.
    if (!sensor || !sensor->_isTrigger) {
      ring._isAlign = false;
      _isAllAlign = false;
      SetMaterial(ring.PuzzleMesh, _orgCircleMaterial);
      return;
    }
    SetMaterial(ring.PuzzleMesh, _CompletionCircleMaterial);
    ring._isAlign = true;
    // Cleared again in each pass that reaches the ring, so an aligned ring cannot stay set to
    // rotate.
    ring._isRotate = false;
  }
  // CheckRotation is also bound by name and can be called without Update's test, so completion is
  // guarded here too.
  if (_isPuzzleComplete) return;
  _isAllAlign = true;
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get())
    hub->StartCoroutine(Fall(engine::Ref<StatuePuzzleTrigger>(this)));
  _isPuzzleComplete = true;
  engine::Log::Info("Puzzle Complete");
}

engine::Routine StatuePuzzleTrigger::Fall(engine::Ref<StatuePuzzleTrigger> puzzle) {
  co_await SignMatchTrigger::FallRings(puzzle->_circle, {}, {}, 0.5f, 0.5f, 0.5f);
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
  // The hub runs this routine and can outlive the puzzle, so the reference is tested again after
  // the rings have fallen.
  if (puzzle) PuzzleSteps::SetActive(puzzle->_virtualCamera, false);
}

void StatuePuzzleTrigger::Bind(engine::ClassBinder<StatuePuzzleTrigger>& b) {
  using S = StatuePuzzleTrigger;
  b.Base<TriggerHandler>()
      .Field("_inputAction", &S::inputAction)
      .Field("_playerSelection", &S::playerSelection)
      .Field("_virtualCamera", &S::_virtualCamera)
      .Field("_circle", &S::_circle)
      .Field("x", &S::x)
      .Field("y", &S::y)
      .Field("z", &S::z)
      .Field("_CompletionCircleMaterial", &S::_CompletionCircleMaterial)
      .Field("_orgCircleMaterial", &S::_orgCircleMaterial)
      .Field("_isAllAlign", &S::_isAllAlign)
      .Field("_isPuzzleComplete", &S::_isPuzzleComplete)
      .Method("CheckRotation", &S::CheckRotation);
}

}  // namespace game
