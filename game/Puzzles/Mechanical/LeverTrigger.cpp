/*
 * Runs the shot of a lever being pulled: the character is moved to the handle, the camera changes
 * from the lever to the mirror, and the mirror's clip plays. PerformAction disables the collider
 * and leaves the rest to the routine LeverPerformAction, which is paced by fixed waits. The levers
 * share MonsterAttackAction::lightEnableIndexCount, and the pull that brings it to kMirrorsToLight
 * also plays the ending through PlayEnding.
 */
#include "game/Puzzles/Mechanical/LeverTrigger.h"

#include "engine/anim/TimelineDirector.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Mechanical/MonsterAttackAction.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

// The ending timeline sits on the level's completion trigger; it plays only once that object is
// live, and switching it on is what the ending is for.
double PlayEnding() {
  // Returns the timeline's length so that the caller can wait it out, or 0 when the level, its
  // exit object or the director is missing; the exit is not switched on in that case.
  LevelHandler* level = CurrentLevel();
  engine::GameObject* exit = level ? level->levelCompletionTrigger.Get() : nullptr;
  auto* director = exit ? exit->GetComponent<engine::TimelineDirector>() : nullptr;
  if (!director) return 0.0;
  exit->SetActive(true);
  director->Play();
  return director->duration();
}

}  // namespace

void LeverTrigger::PerformAction(engine::GameObject* player) {
  // With the box off, this lever cannot be triggered through it again and add to the mirror count
  // twice.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  StartCoroutine(LeverPerformAction(engine::Ref<engine::GameObject>(player)));
}

void LeverTrigger::PerformActionOnExit(engine::GameObject*) {
  engine::Log::Info("Perform ParkourAction When Exit the Trigger");
}

engine::Routine LeverTrigger::LeverPerformAction(engine::Ref<engine::GameObject> player) {
  PuzzleSteps::BeginCutscene();
  PuzzleSteps::SetActive(leverVirtualCamera, true);
  if (player && playerTransformPoint) {
    engine::TransformTweens::LocalRotate(player->transform(), playerTransformPoint->eulerAngles(), 1.f);
    engine::TransformTweens::LocalMove(player->transform(), playerTransformPoint->position(), 1.f);
  }
  co_await engine::WaitForSeconds(1.f);
  Utilities::SetupIK(TrapSteps::IKOf(player.Get()), leftHandIK.Get(), leftElbowIK.Get(), rightHandIK.Get(), rightElbowIK.Get(),
                     rotationWeight, positionWeight, bendGoalWeight);
  co_await engine::WaitForSeconds(1.f);
  engine::Ref<engine::GameObject> lever = leverVirtualCamera, mirror = virtualCameraOfMirror;
  // Holds copies of the references, because the tween may finish while the routine is waiting
  // further down. It frees the hands and cuts to the mirror.
  auto pulled = [player, lever, mirror] {
    Utilities::ResetIK(TrapSteps::IKOf(player.Get()));
    PuzzleSteps::SetActive(lever, false);
    PuzzleSteps::SetActive(mirror, true);
  };
  if (handleBar) {
    handleBar->tween().OnComplete(pulled);
    handleBar->Play();
  } else {
    // Without a handle clip there is no completion to wait for, so the cut happens at once.
    pulled();
  }
  co_await engine::WaitForSeconds(4.f);
  PuzzleSteps::PlaySound("Lever Pull", 1.f);
  co_await engine::WaitForSeconds(3.f);
  if (mirrorEnable) mirrorEnable->Play();
  co_await engine::WaitForSeconds(0.5f);
  PuzzleSteps::PlaySound("Majical Light Match and Appear", 1.f);
  co_await engine::WaitForSeconds(5.5f);
  // Counted after the waits above, which total 1 + 1 + 4 + 3 + 0.5 + 5.5 = 15 seconds. The
  // equality test picks out the fourth pull: 3 becomes 4 and matches, while 4 would become 5 and
  // not match.
  if (++MonsterAttackAction::lightEnableIndexCount == kMirrorsToLight) {
    PuzzleSteps::BeginCutscene();
    double duration = PlayEnding();
    PuzzleSteps::PlaySound("Special task Start or Complete", 1.f);
    co_await engine::WaitForSeconds(1.5f);
    PuzzleSteps::PlaySound("monsterScream", 1.f);
    co_await engine::WaitForSeconds(static_cast<float>(duration));
  }
  PuzzleSteps::EndCutscene(virtualCameraOfMirror);
}

void LeverTrigger::Bind(engine::ClassBinder<LeverTrigger>& b) {
  using L = LeverTrigger;
  BindInteractive(b);
  b.Field("leverVirtualCamera", &L::leverVirtualCamera)
      .Field("playerTransformPoint", &L::playerTransformPoint)
      .Field("handleBar", &L::handleBar)
      .Field("virtualCameraOfMirror", &L::virtualCameraOfMirror)
      .Field("mirrorEnable", &L::mirrorEnable)
      .Field("positionWeight", &L::positionWeight)
      .Field("rotationWeight", &L::rotationWeight)
      .Field("bendGoalWeight", &L::bendGoalWeight)
      .Field("rightHandIK", &L::rightHandIK)
      .Field("rightElbowIK", &L::rightElbowIK)
      .Field("leftHandIK", &L::leftHandIK)
      .Field("leftElbowIK", &L::leftElbowIK);
}

}  // namespace game
