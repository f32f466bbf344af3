/*
 * Takes the puzzle from entry to its closing effects through coroutines started by a few plain
 * methods. PerformAction opens the pad and walks the player into place, while Update polls
 * CheckRotation, which reads the flags the ring sensors keep. The first full match sets
 * _isPuzzleComplete, which ends the polling, and starts Fall on the hub together with one of two
 * endings. Fall and the handle ending do not wait for each other, so their relative order rests on
 * their durations alone. TaskAfterCompletion is a separate entry that moves an object into place
 * and then returns control.
 */
#include "game/Puzzles/Light/SignMatchTrigger.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/Triggers/LongInteraction.h"
#include "game/Gameplay/UI/GameplayPanels.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Light/SignPuzzleTriggerHandler.h"
#include "game/Puzzles/Light/TowerLightController.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

void PlayRodClip(const engine::Ref<engine::GameObject>& rod) {
  if (!rod) return;
  if (auto* clip = rod->GetComponent<engine::TweenClip>()) clip->Play();
}

}  // namespace

// Returns null when there is no UI manager or no pad, and in the first case nothing has been
// switched. The rings are bound before OnStartPuzzle is started, so the sweep begins with this
// puzzle's rings and not those of an earlier one.
SignMatchUIPanel* SignMatchTrigger::BindPad(engine::Script& host, const std::vector<SignPuzzleMeshProperties>& rings,
                                            bool x, bool y, bool z) {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  if (!ui) return nullptr;
  ui->SwitchSignMatchUIPanel();
  SignMatchUIPanel* pad = ui->signMatchUIPanel.Get();
  if (!pad) return nullptr;
  pad->BindRings(rings, x, y, z);
  host.StartCoroutine(pad->OnStartPuzzle());
  return pad;
}

void SignMatchTrigger::PerformAction(engine::GameObject* player) {
  PuzzleSteps::ShowActionButton(false);
  StartCoroutine(Open());
  // With its box disabled the trigger cannot be entered again, which is what makes the puzzle a
  // single entry.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (playerTargetPosition && player) {
    // Remembered so that CheckRotation can later release this player's IK; it is set only when
    // there is a place to walk to.
    currentPlayer = player;
    StartCoroutine(WalkTo(engine::Ref<engine::GameObject>(player)));
  }
}

engine::Routine SignMatchTrigger::Open() {
  PuzzleSteps::SetActive(_virtualCamera, true);
  PuzzleSteps::ShowActionButton(false);
  BindPad(*this, _circle, x, y, z);
  PuzzleSteps::SendMilestone("_Objective_2_TrianglePuzzle");
  co_await engine::WaitForSeconds(1.f);
}

engine::Routine SignMatchTrigger::WalkTo(engine::Ref<engine::GameObject> player) {
  if (!player || !playerTargetPosition) co_return;
  PuzzleSteps::WalkOnto(player->transform(), playerTargetPosition.Get());
  co_await engine::WaitForSeconds(PuzzleSteps::kWalkOnSeconds);
  // The hands are attached only after the walk has had its time, and the player is tested again
  // because it may have been destroyed during the wait.
  PlayerData* data = player ? PuzzleSteps::DataOf(player.Get()) : nullptr;
  if (data && data->fullBodyBipedIK)
    Utilities::SetupIK(data->fullBodyBipedIK.Get(), leftHandIKTarget.Get(), leftElbowIKTarget.Get(),
                       rightHandIKTarget.Get(), rightElbowIKTarget.Get(), ikRotationWeight, ikPositionWeight,
                       ikBendGoalWeight);
}

void SignMatchTrigger::Update() {
  PuzzleTriggerHandler::Update();
  if (!_isPuzzleComplete) CheckRotation();
}

// Stops at the first ring that is off target, counting from the last. With three rings, if the
// last is on and the middle one off, the first is not looked at and keeps its earlier _isAlign, so
// that flag is current only for rings the scan reached. A ring without a collider or sensor counts
// as off target; an empty list counts as solved.
void SignMatchTrigger::CheckRotation() {
  for (auto it = _circle.rbegin(); it != _circle.rend(); ++it) {
    auto* sensor = it->Collider ? it->Collider->GetComponent<SignPuzzleTriggerHandler>() : nullptr;
    if (!sensor || !sensor->_isTrigger) {
      it->_isAlign = false;
      _isAllAlign = false;
      SetMaterial(it->PuzzleMesh, _orgCircleMaterial);
      return;
    }
    it->_isAlign = true;
  }
  // CheckRotation is also bound as a method and can be called outside Update, so it guards against
  // a second completion itself.
  if (_isPuzzleComplete) return;
  _isAllAlign = true;
  // Run on the hub so that the fall does not depend on this component to host it.
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get())
    hub->StartCoroutine(Fall(engine::Ref<SignMatchTrigger>(this)));
  _isPuzzleComplete = true;
  for (auto& ring : _circle) SetMaterial(ring.PuzzleMesh, _CompletionCircleMaterial);
  // With handle control the story goes on to the rods and sprites; otherwise the bound event takes
  // over and the player's limbs are released here.
  if (CanUseHandleControl) {
    StartCoroutine(DoActionOnPuzzleComplete());
    return;
  }
  OnCompletionEvent.Invoke();
  PlayerData* data = currentPlayer ? PuzzleSteps::DataOf(currentPlayer.Get()) : nullptr;
  if (data && data->fullBodyBipedIK) Utilities::ResetIK(data->fullBodyBipedIK.Get());
}

engine::Routine SignMatchTrigger::FallRings(std::vector<SignPuzzleMeshProperties> rings,
                                            engine::Ref<engine::MeshRenderer> base, engine::Ref<engine::Material> done,
                                            float first, float perRing, float last) {
  SetMaterial(base, done);
  for (auto& ring : rings) PuzzleSteps::SetActive(ring.Highlighter, false);
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickCutscenePanelEnable();
  co_await engine::WaitForSecondsRealtime(first);
  for (auto& ring : rings) {
    if (ring.PuzzleMesh)
      engine::TransformTweens::LocalRotate(ring.PuzzleMesh->transform(), engine::Vector3(-90, 0, 0), 0.5f)
          .SetEase(engine::Ease::InBack);
    co_await engine::WaitForSecondsRealtime(perRing);
  }
  co_await engine::WaitForSecondsRealtime(last);
}

engine::Routine SignMatchTrigger::Fall(engine::Ref<SignMatchTrigger> puzzle) {
  co_await FallRings(puzzle->_circle, puzzle->_baseMesh, puzzle->_CompletionCircleMaterial, 0.5f, 0.5f, 2.f);
  // The puzzle may have been destroyed during the fall, so it is tested before its cameras and
  // markers are touched.
  if (!puzzle) co_return;
  PuzzleSteps::SetActive(puzzle->_virtualCamera, false);
  PuzzleSteps::SetActive(puzzle->Indicators, false);
  for (auto& marker : puzzle->handleIndicators) PuzzleSteps::SetActive(marker, true);
}

// The rods first play their clips, and their controllers and boxes are enabled only 2.5 seconds
// later, so a player cannot grip a handle at the start of its motion. Control comes back last,
// once the sprite stage is active.
engine::Routine SignMatchTrigger::DoActionOnPuzzleComplete() {
  PuzzleSteps::StopSound();
  co_await engine::WaitForSeconds(1.5f);
  if (puzzleCompletorEffect) puzzleCompletorEffect->Play();
  if (_virtualCamera) engine::TransformTweens::LocalMoveY(_virtualCamera->transform(), 7.f, 1.f);
  PlayRodClip(handleRodRight);
  PlayRodClip(handleRodLeft);
  co_await engine::WaitForSeconds(2.5f);
  for (auto* rod : {&handleRodRight, &handleRodLeft}) {
    if (!*rod) continue;
    if (auto* handle = (*rod)->GetComponent<TowerLightController>()) handle->SetEnabled(true);
    if (auto* box = (*rod)->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  }
  PuzzleSteps::SetActive(spritePuzzleTrriggers, true);
  PuzzleSteps::SetActive(spritesPuzzle, true);
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
}

void SignMatchTrigger::TaskAfterCompletion(engine::Transform* obj) {
  StartCoroutine(MoveObject(engine::Ref<engine::Transform>(obj)));
}

engine::Routine SignMatchTrigger::MoveObject(engine::Ref<engine::Transform> obj) {
  co_await engine::WaitForSeconds(2.f);
  // The new camera goes on before the old one goes off, so the view passes straight from one to
  // the other.
  PuzzleSteps::SetActive(_vcamMoveObject, true);
  PuzzleSteps::SetActive(_virtualCamera, false);
  co_await engine::WaitForSeconds(2.f);
  const engine::Vector3 start = obj ? obj->localPosition() : engine::Vector3();
  for (float elapsed = 0.f; elapsed < MoveObjectSpeed; elapsed += engine::Time::deltaTime()) {
    if (!obj) co_return;
    // MoveObjectSpeed is a duration, and the factor 2 finishes the move in its first half: with a
    // value of 1, 0.25 seconds gives t = 0.5, and from 0.5 seconds on the object rests at its
    // parent's origin. The line after the loop sets the exact end position, also when the duration
    // is 0 and the loop never runs.
    const float t = std::min(1.f, 2.f * elapsed / MoveObjectSpeed);
    obj->SetLocalPosition(start + (engine::Vector3(0, 0, 0) - start) * t);
    co_await engine::NextFrame();
  }
  if (obj) obj->SetLocalPosition(engine::Vector3(0, 0, 0));
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::SetActive(_vcamMoveObject, false);
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
}

void SignMatchTrigger::Bind(engine::ClassBinder<SignMatchTrigger>& b) {
  using S = SignMatchTrigger;
  // The strings are keys separate from the member names, as _inputAction and inputAction show, so
  // renaming a member does not call for a new key. _isPuzzleComplete is bound too: a stored true
  // keeps Update from checking the rings.
  b.Base<TriggerHandler>()
      .Field("_inputAction", &S::inputAction)
      .Field("_playerSelection", &S::playerSelection)
      .Field("_virtualCamera", &S::_virtualCamera)
      .Field("_circle", &S::_circle)
      .Field("_baseMesh", &S::_baseMesh)
      .Field("x", &S::x)
      .Field("y", &S::y)
      .Field("z", &S::z)
      .Field("_CompletionCircleMaterial", &S::_CompletionCircleMaterial)
      .Field("_orgCircleMaterial", &S::_orgCircleMaterial)
      .Field("doorLeft", &S::doorLeft)
      .Field("doorRight", &S::doorRight)
      .Field("levelCompletionDoorCamera", &S::levelCompletionDoorCamera)
      .Field("levelCompletionTrigger", &S::levelCompletionTrigger)
      .Field("PuzzleObjectAfterCompletion", &S::PuzzleObjectAfterCompletion)
      .Field("spritesPuzzle", &S::spritesPuzzle)
      .Field("spritePuzzleTrriggers", &S::spritePuzzleTrriggers)
      .Field("handleRodLeft", &S::handleRodLeft)
      .Field("handleRodRight", &S::handleRodRight)
      .Field("handleIndicators", &S::handleIndicators)
      .Field("Indicators", &S::Indicators)
      .Field("_isAllAlign", &S::_isAllAlign)
      .Field("puzzleCompletorEffect", &S::puzzleCompletorEffect)
      .Field("_isPuzzleComplete", &S::_isPuzzleComplete)
      .Field("CanUseHandleControl", &S::CanUseHandleControl)
      .Field("OnCompletionEvent", &S::OnCompletionEvent);
  LongInteraction::BindGrip(b)
      .Field("currentPlayer", &S::currentPlayer)
      .Field("MoveObjectSpeed", &S::MoveObjectSpeed)
      .Field("_vcamMoveObject", &S::_vcamMoveObject)
      .Method("CheckRotation", &S::CheckRotation)
      .Method("TaskAfterCompletion", &S::TaskAfterCompletion);
}

}  // namespace game
