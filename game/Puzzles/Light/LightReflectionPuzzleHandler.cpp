/*
 * Joins two conditions, all containers lit and the water frozen, and runs the finale when both
 * hold. Either may come last: a container calls CheckPuzzleCompletion when it lights, and the
 * water events lead there through OnWater. Subscriptions last from OnEnable to OnDisable, and
 * Completion runs as a coroutine so that its steps can be spaced out in time.
 */
#include "game/Puzzles/Light/LightReflectionPuzzleHandler.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Puzzles/Light/LightSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void LightReflectionPuzzleHandler::OnEnable() {
  // The callback captures a Ref and tests it at each event instead of relying on a bare this.
  engine::Ref<LightReflectionPuzzleHandler> self(this);
  auto water = [self] {
    if (self) self->OnWater();
  };
  frozen_ = AppEventManager::OnWaterFreezed.Subscribe(water);
  unfrozen_ = AppEventManager::OnWaterUnfreezed.Subscribe(water);
}

void LightReflectionPuzzleHandler::OnDisable() {
  // Uses the handles kept by OnEnable; without this, each further enable would add another pair of
  // subscriptions.
  AppEventManager::OnWaterFreezed.Unsubscribe(frozen_);
  AppEventManager::OnWaterUnfreezed.Unsubscribe(unfrozen_);
}

void LightReflectionPuzzleHandler::OnWater() {
  if (!hasCompleted && AppConstant::IsWaterFreezed) CheckPuzzleCompletion();
}

void LightReflectionPuzzleHandler::CheckPuzzleCompletion() {
  // A null entry counts as unlit and blocks completion, while an empty list leaves only the water
  // condition.
  for (const auto& c : containers)
    if (!c || !c->hasCompleted) return;
  if (!AppConstant::IsWaterFreezed) return;
  hasCompleted = true;
  StartCoroutine(Completion());
}

engine::Routine LightReflectionPuzzleHandler::Completion() {
  PuzzleSteps::SetActive(virtualCamera, true);
  PuzzleSteps::BeginCutscene();
  if (statuePuzzlePlateMat) {
    statuePuzzlePlateMat->EnableKeyword("_EMISSION");
    statuePuzzlePlateMat->SetColor("_EmissionColor", engine::Color{2.f, 2.f, 2.f, 2.f});
  }
  engine::GameObject* player1 = LightSteps::Player1();
  for (const auto& handle : mirrorTriggerHandlers) {
    if (!handle) continue;
    // Ends each mirror hold through its trigger-exit routine, passing player 1 as the one leaving,
    // then disables the box so that it raises no new trigger.
    StartCoroutine(handle->DoActionOnTriggerExit(player1));
    if (auto* box = handle->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  }
  // The light and doors wait 2 seconds; the cutscene ends 2.5 seconds after them, 4.5 after the
  // start.
  co_await engine::WaitForSeconds(2.f);
  PuzzleSteps::SetActive(finalLight, true);
  PuzzleSteps::PlayClip(doorLeft, "DL");
  PuzzleSteps::PlayClip(doorRight, "DR");
  PuzzleSteps::OpenLevelExit();
  co_await engine::WaitForSeconds(2.5f);
  PuzzleSteps::EndCutscene(virtualCamera);
  engine::Log::Error("completed");
}

void LightReflectionPuzzleHandler::Bind(engine::ClassBinder<LightReflectionPuzzleHandler>& b) {
  using L = LightReflectionPuzzleHandler;
  b.Field("containers", &L::containers)
      .Field("mirrorTriggerHandlers", &L::mirrorTriggerHandlers)
      .Field("finalLight", &L::finalLight)
      .Field("virtualCamera", &L::virtualCamera)
      .Field("doorRight", &L::doorRight)
      .Field("doorLeft", &L::doorLeft)
      .Field("hasCompleted", &L::hasCompleted)
      .Field("statuePuzzlePlateMat", &L::statuePuzzlePlateMat)
      .Method("CheckPuzzleCompletion", &L::CheckPuzzleCompletion);
}

}  // namespace game
