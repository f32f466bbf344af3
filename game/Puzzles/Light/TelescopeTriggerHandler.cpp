/*
 * Stages one visit to a telescope on a control pad that is reached through the hub. Enter shows
 * the pad and the camera, BindControls rewires the four direction buttons, and Leave puts the view
 * away again. Old handlers are removed on each visit before new ones are added. The direction
 * handlers write straight into the light source's input fields, so this class passes nothing on
 * per frame.
 */
#include "game/Puzzles/Light/TelescopeTriggerHandler.h"

#include <functional>

#include "engine/ui/EventTrigger.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/GameplayPanels.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Light/TelescopeLightSource.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

// Needed for the up and down buttons, whose event trigger has to be looked up; the two turn
// buttons are already held as event triggers. A null button gives a null trigger.
engine::EventTrigger* TriggerOf(engine::Component* c) { return c ? c->GetComponent<engine::EventTrigger>() : nullptr; }

}  // namespace

SignMatchUIPanel* TelescopeTriggerHandler::Pad() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  return ui ? ui->signMatchUIPanel.Get() : nullptr;
}

// Leave switches the action button's object off, so it has to be switched on again here for the
// next visit. Returns null when the hub, the UI manager or the panel is missing, and callers must
// check for that.
SignMatchUIPanel* TelescopeTriggerHandler::ShowPadForOwnHandlers() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  if (!ui) return nullptr;
  ui->SwitchSignMatchUIPanel();
  SignMatchUIPanel* pad = ui->signMatchUIPanel.Get();
  if (!pad) return nullptr;
  pad->isChangeListner = false;
  if (pad->triggerActionButton) pad->triggerActionButton->gameObject()->SetActive(true);
  return pad;
}

void TelescopeTriggerHandler::PerformAction(engine::GameObject*) { StartCoroutine(Enter()); }

engine::Routine TelescopeTriggerHandler::Enter() {
  SignMatchUIPanel* pad = ShowPadForOwnHandlers();
  if (pad) PuzzleSteps::SetActive(pad->telescopeViewImg, true);
  // Started, not awaited, so its half second runs inside the one second wait below: the direction
  // buttons come alive first, the action button and the beam about half a second later.
  StartCoroutine(BindControls());
  PuzzleSteps::SetActive(virtualCamera, true);
  co_await engine::WaitForSeconds(1.f);
  // Looked up again because the panel may have changed or gone during the wait.
  pad = TelescopeTriggerHandler::Pad();
  if (pad && pad->triggerActionButton) {
    // Without this, listeners would pile up: on a third visit one press would start Leave three
    // times.
    pad->triggerActionButton->onClick.RemoveAllListeners();
    // The listener sits on the pad and may outlast this trigger, so it holds a Ref and tests it
    // before use.
    engine::Ref<TelescopeTriggerHandler> self(this);
    pad->triggerActionButton->onClick.AddListener([self] {
      if (self) self->StartCoroutine(self->Leave());
    });
  }
  if (telescopeLightSource) telescopeLightSource->EmitRaycast(true);
}

engine::Routine TelescopeTriggerHandler::BindControls() {
  SignMatchUIPanel* pad = TelescopeTriggerHandler::Pad();
  if (!pad) co_return;
  engine::Ref<engine::EventTrigger> up(TriggerOf(pad->upBtn.Get())), down(TriggerOf(pad->downBtn.Get()));
  engine::Ref<engine::EventTrigger> cw = pad->clockWiseButton, acw = pad->antiClockWiseButton;
  // Cleared before the wait, so handlers from an earlier visit can't steer anything during the
  // half second.
  for (auto* t : {&up, &down, &cw, &acw})
    if (*t) (*t)->triggers.clear();
  co_await engine::WaitForSeconds(0.5f);
  engine::Ref<TelescopeLightSource> light = telescopeLightSource;
  // The pointer to member lets one lambda serve both axes. Pressing stores the value and releasing
  // stores 0: the up button sets verticalInput to 1 while held, then back to 0.
  auto bind = [light](const engine::Ref<engine::EventTrigger>& t, float TelescopeLightSource::*input, float value) {
    Utilities::AddEvent(t.Get(), engine::PointerEventType::PointerDown, [light, input, value](const auto&) {
      if (light) light.Get()->*input = value;
    });
    Utilities::AddEvent(t.Get(), engine::PointerEventType::PointerUp, [light, input](const auto&) {
      if (light) light.Get()->*input = 0.f;
    });
  };
  bind(up, &TelescopeLightSource::verticalInput, 1.f);
  bind(down, &TelescopeLightSource::verticalInput, -1.f);
  // Clockwise has the sign of OnMoveRightPressed (1), anticlockwise that of OnMoveLeftPressed
  // (-1).
  bind(cw, &TelescopeLightSource::horizontalInput, 1.f);
  bind(acw, &TelescopeLightSource::horizontalInput, -1.f);
}

// Undoes the view and gives control back, but leaves the light source alone. The button listeners
// also stay in place; the next Enter replaces them.
engine::Routine TelescopeTriggerHandler::Leave() {
  PuzzleSteps::SetActive(virtualCamera, false);
  if (SignMatchUIPanel* pad = TelescopeTriggerHandler::Pad()) {
    PuzzleSteps::SetActive(pad->telescopeViewImg, false);
    if (pad->triggerActionButton) pad->triggerActionButton->gameObject()->SetActive(false);
  }
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
  co_await engine::NextFrame();
}

void TelescopeTriggerHandler::Bind(engine::ClassBinder<TelescopeTriggerHandler>& b) {
  BindInteractive(b);
  b.Field("telescopeLightSource", &TelescopeTriggerHandler::telescopeLightSource)
      .Field("virtualCamera", &TelescopeTriggerHandler::virtualCamera);
}

}  // namespace game
