/*
 * Plays a one-time gate opening as a timed sequence. PerformAction stores the player's animator,
 * hides the action button and starts GateRoutine, which places the player, begins the cutscene and
 * steps through the animation, fade and door shot by waits. The cutscene is closed from the door
 * tween's completion callback, not by the routine itself.
 */
#include "game/Puzzles/Mechanical/GateOpenTrigger.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Mechanical/ShotSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void GateOpenTrigger::Start() {
  if (!_boxCollider) _boxCollider = GetComponent<engine::BoxCollider>();
}

void GateOpenTrigger::PerformAction(engine::GameObject* player) {
  engine::Log::Error("Gate opened Trigger Opened!!");
  if (!player) return;
  _anim = PuzzleSteps::AnimatorOf(player);
  PuzzleSteps::ShowActionButton(false);
  // Switched off before the routine starts, so that staying in or re-entering the volume cannot
  // start a second run.
  if (_boxCollider) _boxCollider->SetEnabled(false);
  StartCoroutine(GateRoutine(engine::Ref<engine::GameObject>(player)));
}

engine::Routine GateOpenTrigger::GateRoutine(engine::Ref<engine::GameObject> player) {
  engine::Transform* body = _anim ? _anim->transform() : player->transform();
  ShotSteps::PointSharedCamera(cameraRendererPlayerPosition.Get(), body);
  Utilities::MoveAndRotate(body, playerTransformPosition.Get(), 1.f);
  PuzzleSteps::BeginCutscene();
  co_await engine::WaitForSeconds(1.f);

  float length = ShotSteps::PlayAndLength(_anim.Get(), "GateOpen");
  // Runs beside the wait below: for a clip of 3 s the handle turns from 1.6 s to 4.6 s, while the
  // wait ends at 4 s, so the turn is still running when the fade begins.
  if (handle)
    engine::TransformTweens::Rotate(handle.Get(), engine::Vector3{145.f, 90.f, 0.f}, length).SetDelay(kHandleDelay);
  co_await engine::WaitForSeconds(length + 1.f);

  ShotSteps::Fade(1.f);
  co_await engine::WaitForSeconds(2.f);

  ShotSteps::PointSharedCamera(cameraRendererDoorPosition.Get(), doorObject ? doorObject->transform() : nullptr);
  co_await engine::WaitForSeconds(1.5f);

  if (!doorObject) co_return;
  engine::TransformTweens::ScaleY(doorObject->transform(), kGateHeight, kGateSeconds).OnComplete([] {
    ShotSteps::ShowFadePanel();
    PuzzleSteps::EndCutscene();
    ShotSteps::ReleaseSharedCamera();
  });
}

void GateOpenTrigger::Bind(engine::ClassBinder<GateOpenTrigger>& b) {
  using T = GateOpenTrigger;
  BindInteractive(b);
  b.Field("cameraRendererPlayerPosition", &T::cameraRendererPlayerPosition)
      .Field("cameraRendererDoorPosition", &T::cameraRendererDoorPosition)
      .Field("playerTransformPosition", &T::playerTransformPosition)
      .Field("doorObject", &T::doorObject)
      .Field("handle", &T::handle)
      .Field("rightHandIK", &T::rightHandIK)
      .Field("lookObj", &T::lookObj)
      .Field("_boxCollider", &T::_boxCollider)
      .Field("_anim", &T::_anim);
}

}  // namespace game
