/*
 * Plays the lever shot as two chained coroutines. LeverRoutine places the character, pulls the
 * lever, cuts to the bridge camera and starts the bridge's tween; the tween's completion starts
 * BridgeCompletion, which clears the effects, moves the controlled character and hands control
 * back. The cutscene is begun in the first and ended in the second, so the two must be changed
 * together. The timing rests on fixed waits added to the animation's length.
 */
#include "game/Puzzles/Mechanical/HandleLeverResponse.h"

#include "engine/anim/BodyIK.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Player/PlayerStateManager.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Mechanical/CarrySteps.h"
#include "game/Puzzles/Mechanical/ShotSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void HandleLeverResponse::PerformAction(engine::GameObject* player) {
  StartCoroutine(LeverRoutine(engine::Ref<engine::GameObject>(player)));
  PuzzleSteps::SetActive(_indicatorObject, false);
}

void HandleLeverResponse::PerformActionOnExit(engine::GameObject*) { engine::Log::Info("Perform Action On Exit"); }

engine::Routine HandleLeverResponse::LeverRoutine(engine::Ref<engine::GameObject> player) {
  // Nothing has been started yet at this point, so leaving here needs no cutscene to be ended.
  if (!player) co_return;
  engine::Animator* animator = PuzzleSteps::AnimatorOf(player.Get());
  engine::Ref<engine::Animator> anim(animator);
  Utilities::MoveAndRotate(animator ? animator->transform() : player->transform(), playerTransformPosition.Get(), 1.f);
  PuzzleSteps::BeginCutscene();
  co_await engine::WaitForSeconds(1.f);

  // The animation's length also sets how long the handle turns. With a length of 2 seconds, the
  // handle starts at 1.6 and rests at 3.6, while the waits below add up to 4.7 before the fade, so
  // the finished pull stays in view for about a second.
  float length = ShotSteps::PlayAndLength(anim.Get(), "GateOpen");
  if (handle)
    engine::TransformTweens::LocalRotate(handle.Get(), engine::Vector3{handleMovement.x, handleMovement.y, 0.f}, length)
        .SetDelay(kHandleDelay);
  co_await engine::WaitForSeconds(0.5f);
  PuzzleSteps::PlaySound("Lever Pull", 1.f);
  co_await engine::WaitForSeconds(1.2f);
  co_await engine::WaitForSeconds(length + 1.f);
  ShotSteps::Fade(0.65f);
  // The same figure as given to Fade. Changing one without the other shifts the camera cut against
  // the fade.
  co_await engine::WaitForSeconds(0.65f);
  PuzzleSteps::SetActive(BridgeOpenCamera, true);
  co_await engine::WaitForSeconds(1.35f);
  PuzzleSteps::SetActive(particleEffects, true);
  co_await engine::WaitForSeconds(0.65f);

  PuzzleSteps::SetActive(dustParticleEffects, true);
  PuzzleSteps::PlaySound("DraggingStone", 1.f);
  if (bridgeToLookAt) {
    // The tween runs on for six seconds after this coroutine has ended, so the callback keeps Refs
    // and tests this object before starting the second half.
    engine::Ref<HandleLeverResponse> self(this);
    engine::TransformTweens::MoveY(bridgeToLookAt->transform(), 0.f, kBridgeSeconds).OnComplete([self, player] {
      if (self) self->StartCoroutine(self->BridgeCompletion(player));
    });
  }
  // Sent as the bridge starts to move, not when it arrives.
  PuzzleSteps::SendMilestone("_Objective_2_PullLever");
}

engine::Routine HandleLeverResponse::BridgeCompletion(engine::Ref<engine::GameObject> player) {
  ShotSteps::ShowFadePanel();
  ShotSteps::Fade(2.f);
  co_await engine::WaitForSeconds(1.5f);
  // The dust belongs to the bridge's movement and goes in any case; the other effect may be set to
  // stay on.
  if (!isParticleStayOn) PuzzleSteps::SetActive(particleEffects, false);
  PuzzleSteps::SetActive(dustParticleEffects, false);
  PuzzleSteps::SetActive(_indicatorObject, false);
  if (engine::BodyIK* ik = CarrySteps::IKOf(player.Get())) ik->SetEnabled(false);
  PuzzleSteps::SetActive(BridgeOpenCamera, false);
  auto hub = FiniteStateHandler::instance;
  // The character moved is the one the state manager reports as controlled, which need not be the
  // one that pulled the lever. If either is absent, or no return point is set, nobody is moved and
  // the cutscene still ends.
  engine::Transform* controlled = hub && hub->playerStateManager ? hub->playerStateManager->CurrentPlayer() : nullptr;
  if (controlled && _playerReturningPosition) {
    controlled->SetPosition(_playerReturningPosition->position());
    controlled->SetRotation(_playerReturningPosition->rotation());
  }
  // Control comes back only after the move, so the player resumes at the return point. The tunnel
  // is hidden last, once the character has been moved.
  PuzzleSteps::EndCutscene();
  PuzzleSteps::SetActive(_tunnel, false);
}

void HandleLeverResponse::Bind(engine::ClassBinder<HandleLeverResponse>& b) {
  using T = HandleLeverResponse;
  BindInteractive(b);
  b.Field("tunnelBackTriggers", &T::tunnelBackTriggers)
      .Field("BridgeOpenCamera", &T::BridgeOpenCamera)
      .Field("playerTransformPosition", &T::playerTransformPosition)
      .Field("_playerReturningPosition", &T::_playerReturningPosition)
      .Field("_tunnelCamera", &T::_tunnelCamera)
      .Field("handle", &T::handle)
      .Field("handleMovement", &T::handleMovement)
      .Field("bridgeToLookAt", &T::bridgeToLookAt)
      .Field("isParticleStayOn", &T::isParticleStayOn)
      .Field("particleEffects", &T::particleEffects)
      .Field("dustParticleEffects", &T::dustParticleEffects)
      .Field("_indicatorObject", &T::_indicatorObject)
      .Field("_tunnel", &T::_tunnel)
      .Field("_boxCollider", &T::_boxCollider);
}

}  // namespace game
