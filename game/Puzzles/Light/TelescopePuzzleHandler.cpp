/*
 * Works as a collect-then-judge cycle over the isHit flags that live on the receivers. RegisterHit
 * raises a flag, and Update reads them all and then lowers them, so this class keeps no tally of
 * its own. Once no activated receiver is left unhit, Complete sets puzzleComplete, which stops
 * further checks, and shuts the telescopes down before control goes back to the player.
 */
#include "game/Puzzles/Light/TelescopePuzzleHandler.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Puzzles/Light/LightRecieverHandler.h"
#include "game/Puzzles/Light/TelescopeLightSource.h"
#include "game/Puzzles/Light/TelescopeTriggerHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

// One live entry is enough to keep the list as it was set up. A list holding nothing but empty
// slots is cleared first, so the slots don't stay in front of the receivers found by the search.
void TelescopePuzzleHandler::Start() {
  bool any = false;
  for (auto& r : receivers) any = any || r;
  if (any) return;
  receivers.clear();
  for (auto* r : engine::Object::FindObjectsOfType<LightRecieverHandler>()) receivers.emplace_back(r);
}

void TelescopePuzzleHandler::RegisterHit(LightRecieverHandler* receiver) {
  if (receiver) receiver->isHit = true;
}

void TelescopePuzzleHandler::Update() {
  if (puzzleComplete) return;
  bool complete = true;
  // Receivers that aren't activated don't count: with three receivers, two activated and both hit,
  // the third is ignored and the puzzle is solved.
  for (auto& r : receivers)
    if (r && r->isActivated && !r->isHit) complete = false;
  if (complete) Complete();
  // Must come after the check above; clearing first would throw away the hits registered since the
  // last Update.
  for (auto& r : receivers)
    if (r) r->isHit = false;
}

void TelescopePuzzleHandler::Complete() {
  puzzleComplete = true;
  engine::Log::Error("✅ All active receivers are being hit! Puzzle Complete!");
  onPuzzleComplete.Invoke();
  for (auto& r : receivers)
    if (r) r->SetHighlight(true);
  for (auto& trigger : triggers) {
    if (!trigger) continue;
    PuzzleSteps::SetActive(trigger->virtualCamera, false);
    if (auto* box = trigger->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    // The inputs hold their value until a button release clears them, so they are zeroed here in
    // case the puzzle is solved with a button still down.
    if (TelescopeLightSource* light = trigger->telescopeLightSource.Get()) {
      light->horizontalInput = 0.f;
      light->verticalInput = 0.f;
      if (auto* line = light->GetComponent<engine::LineRenderer>()) line->SetEnabled(false);
      light->SetEnabled(false);
    }
  }
  engine::Log::Info("🟡 All Telescope triggers and cameras disabled after puzzle completion.");
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
  if (puzzlecompletion) StartCoroutine(puzzlecompletion->LevelCompletionSequence());
}

void TelescopePuzzleHandler::Bind(engine::ClassBinder<TelescopePuzzleHandler>& b) {
  using T = TelescopePuzzleHandler;
  b.Field("puzzlecompletion", &T::puzzlecompletion)
      .Field("triggers", &T::triggers)
      .Field("receivers", &T::receivers)
      .Field("onPuzzleComplete", &T::onPuzzleComplete)
      .Field("puzzleComplete", &T::puzzleComplete);
}

}  // namespace game
