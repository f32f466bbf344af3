/*
 * Gives the player a limited time to press, then plays one of two endings. Enabling the object
 * resets the button and starts the countdown; a press calls PerformActionWithinTime, while an
 * expired wait calls PerformActionAfterTime. Both endings switch the object off, and buttonPressed
 * keeps the second from following the first.
 */
#include "game/Puzzles/Mechanical/TimerButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/Puzzles/Mechanical/MonsterAttackAction.h"
#include "game/Puzzles/Mechanical/StatueDestructionTrigger.h"
#include "game/Puzzles/Mechanical/StatueTrigger.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void TimerButton::OnEnable() {
  buttonPressed = false;
  if (timerFillerImage) timerFillerImage->transform()->SetLocalScale({1.f, 1.f, 1.f});
  if (midAreaImage) midAreaImage->SetColor({0.f, 1.f, 0.f, 1.f});
  StartCoroutine(Timer());
}

// Stops the fill from scaling on after the button is switched off; the next enable starts again
// from full scale.
void TimerButton::OnDisable() { tween.Kill(); }

engine::Routine TimerButton::Timer() {
  if (timerFillerImage) {
    engine::Ref<engine::Image> mid = midAreaImage;
    // Shrinks or grows the fill over the same timeLimit as the wait below, so the bar and the
    // deadline end together. The callback holds the image by Ref and not the button.
    tween = engine::TransformTweens::Scale(timerFillerImage->transform(), sizeOfTimer, timeLimit).OnComplete([mid] {
      if (mid) mid->SetColor({1.f, 0.f, 0.f, 1.f});
    });
  }
  co_await engine::WaitForSeconds(timeLimit);
  if (!buttonPressed) PerformActionAfterTime();
}

void TimerButton::PerformActionWithinTime() {
  // Set first, so that an expiring wait finds the press already counted.
  buttonPressed = true;
  if (playerAnim) {
    playerAnim->SetBool("canRoll", true);
    float length = playerAnim->GetCurrentState(0).length;
    if (playerRollingPoint) {
      engine::Transform* copy = playerAnim->transform();
      // The turn and the move start together, so the copy faces the rolling point while already
      // under way.
      engine::TransformTweens::LookAt(copy, playerRollingPoint->position(), kLookSeconds);
      engine::TransformTweens::Move(copy, playerRollingPoint->position(), length);
    }
  }
  tween.Pause();
  PuzzleSteps::PlaySound("monsterScreamIdle", 1.f);
  gameObject()->SetActive(false);
}

void TimerButton::PerformActionAfterTime() {
  engine::Log::Info("Button not pressed within time!");
  // The statue, camera, slow motion and roar need a level attack with a current trigger; the death
  // and the failure below happen regardless.
  if (auto* attack = TrapSteps::OnCurrentLevel<MonsterAttackAction>(); attack && attack->currentTrigger) {
    const auto& statue = attack->currentTrigger->statueProperties.statueMainCollider;
    PuzzleSteps::SetActive(statue, false);
    if (auto* breaker = statue ? statue->GetComponent<StatueDestructionTrigger>() : nullptr)
      PuzzleSteps::SetActive(breaker->virtualCamera, true);
    engine::Time::SetTimeScale(kTimeOutScale);
    if (auto* roar = PuzzleSteps::AnimatorOf(attack->dummyEnemy.Get())) roar->SetBool("canRoar", true);
    PuzzleSteps::PlaySound("monsterScream", 1.f);
  }
  if (playerAnim) playerAnim->SetBool("die", true);
  // The method is named by a string, so renaming it means changing this call and the entry in Bind
  // too.
  Invoke("FailedPanelEnable", kFailDelaySeconds);
  gameObject()->SetActive(false);
}

void TimerButton::FailedPanelEnable() { TrapSteps::FailLevel(); }

void TimerButton::Bind(engine::ClassBinder<TimerButton>& b) {
  using T = TimerButton;
  b.Field("playerAnim", &T::playerAnim)
      .Field("playerRollingPoint", &T::playerRollingPoint)
      .Field("timerFillerImage", &T::timerFillerImage)
      .Field("midAreaImage", &T::midAreaImage)
      .Field("sizeOfTimer", &T::sizeOfTimer)
      .Field("timeLimit", &T::timeLimit)
      .Method("PerformActionWithinTime", &T::PerformActionWithinTime)
      .Method("FailedPanelEnable", &T::FailedPanelEnable);
}

}  // namespace game
