/*
 * A press claims the button for one character, plays its feedback, starts a camera shot and brings
 * the handles into use; that character's exit reverses the feedback and the handles and gives up
 * the claim. The claim is held in _isTrigger and _triggerObject, which both entry points test
 * before anything else, so each release answers one press. The shot runs apart from the claim: it
 * is closed by a timer and not by the exit.
 */
#include "game/Puzzles/Mechanical/RotatorHandleButtonHandler.h"

#include "engine/character/CharacterMotor.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/PushingObject.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

// Say A steps on and is stored, then B steps on: B returns at the first line, and B's later exit
// fails the identity test in PerformActionOnExit, so A's press stands until A leaves.
void RotatorHandleButtonHandler::PerformAction(engine::GameObject* player) {
  if (_isTrigger || _triggerObject) return;
  if (_animator) _animator->SetTrigger(_animatorPlay);
  _triggerObject = player;
  PuzzleSteps::SetActive(cameraRendererDoorPosition, true);
  // Player data or its motor may be absent; the cutscene then begins without the stop.
  if (PlayerData* data = PuzzleSteps::DataOf(player); data && data->motor) data->motor->Stop();
  PuzzleSteps::BeginCutscene();
  PuzzleSteps::PlaySound("Pressure_Plate", 1.f);
  engine::Log::Info("Door Button opened Trigger Opened!!");
  PuzzleSteps::SetActive(particleObject, true);
  Utilities::SetEmissionColor(PuzzleSteps::Renderers(rendererObject), newEmissionColor, emissionIntensity, true);
  for (auto& handle : handleObjects) {
    if (!handle) continue;
    handle->Restart();
    // Collider and push component are each optional, so a handle that has just a clip still moves.
    if (auto* box = handle->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    if (auto* push = handle->GetComponent<PushingObject>()) push->SetEnabled(true);
  }
  _isTrigger = true;
  // The delay counts from the press and the exit does not cancel it: stepping off after 1 s leaves
  // the shot up for another 1.5 s.
  Invoke("DisableCamera", kShotSeconds);
}

// Reached through Invoke by its name, so the string there, the one in Bind and this method must be
// renamed together.
void RotatorHandleButtonHandler::DisableCamera() {
  PuzzleSteps::EndCutscene(cameraRendererDoorPosition);
}

void RotatorHandleButtonHandler::PerformActionOnExit(engine::GameObject* player) {
  if (!_isTrigger || !_triggerObject || _triggerObject.Get() != player) return;
  if (_animator) _animator->SetTrigger(_animatorStop);
  PuzzleSteps::PlaySound("Pressure_Plate", 0.5f);
  PuzzleSteps::SetActive(particleObject, false);
  Utilities::SetEmissionColor(PuzzleSteps::Renderers(rendererObject), defaultEmissionColor, emissionIntensity, false);
  // Fetched once for the whole loop. Without a hub the handles still retract, but no release
  // coroutine is started.
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  for (auto& handle : handleObjects) {
    if (!handle) continue;
    handle->PlayBackwards();
    if (auto* box = handle->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    auto* push = handle->GetComponent<PushingObject>();
    // The character inside lets go, whichever of the two holds the handle; run on the hub so the
    // release goes on when the handle object goes away.
    engine::GameObject* inside = push ? push->interaction.player() : nullptr;
    if (inside && hub) hub->StartCoroutine(push->DisablePushingObject(inside));
  }
  // The claim is dropped last, after the handles are dealt with; from here the next PerformAction
  // is accepted.
  _triggerObject.Reset();
  _isTrigger = false;
}

void RotatorHandleButtonHandler::Bind(engine::ClassBinder<RotatorHandleButtonHandler>& b) {
  using R = RotatorHandleButtonHandler;
  using engine::ContentName;
  BindInteractive(b);
  b.Field("rendererObject", &R::rendererObject)
      .Field("handleObjects", &R::handleObjects)
      .Field("particleObject", &R::particleObject)
      .Field("newEmissionColor", &R::newEmissionColor)
      .Field("defaultEmissionColor", &R::defaultEmissionColor)
      .Field("emissionIntensity", &R::emissionIntensity)
      .Field("cameraRendererDoorPosition", &R::cameraRendererDoorPosition)
      .Field("canHandleAnimUsingParams", &R::canHandleAnimUsingParams)
      .Field("_animator", &R::_animator)
      .Field("_animatorPlay", &R::_animatorPlay, {.names = ContentName::AnimatorParameter, .of = "_animator"})
      .Field("_animatorStop", &R::_animatorStop, {.names = ContentName::AnimatorParameter, .of = "_animator"})
      .Method("DisableCamera", &R::DisableCamera);
}

}  // namespace game
