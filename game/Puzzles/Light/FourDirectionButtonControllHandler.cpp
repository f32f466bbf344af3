/*
 * Turns pad button presses into stored aim values that Update() applies every frame.
 * PerformAction() starts Enter(), which shows the pad, starts the button wiring beside itself, and
 * brings in the camera and then the rays. From then on a direction press just writes
 * horizontalInput or targetVertical, and the transforms follow in Update(). The pad's action
 * button or OnPuzzleComplete() runs the exit.
 */
#include "game/Puzzles/Light/FourDirectionButtonControllHandler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/GameplayPanels.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/Light/TelescopeTriggerHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

engine::Button* ButtonOf(engine::Component* c) { return c ? c->GetComponent<engine::Button>() : nullptr; }

}  // namespace

void FourDirectionButtonControllHandler::Update() {
  const float dt = engine::Time::deltaTime();
  if (horizontalInput != 0.f && leftRighTransform)
    leftRighTransform->Rotate(engine::Vector3(0, 1, 0), horizontalInput * horizontalSpeed * dt, engine::Space::Self);
  // Each frame closes a share of the remaining gap: at 0.02 s and speed 5 a tenth of it, so going
  // from 0 to 40 starts with 4 degrees. The cap at 1 keeps a frame longer than 0.2 s from
  // overshooting.
  currentVertical += (targetVertical - currentVertical) * std::min(1.f, dt * verticalSmoothSpeed);
  // Up is positive in the stored value and negative in local Z; the other two local angles are
  // written as 0.
  if (upDownTransform) upDownTransform->SetLocalEulerAngles(engine::Vector3(0, 0, -currentVertical));
}

void FourDirectionButtonControllHandler::OnMoveUpPressed() {
  // From -40 the first press goes to level, and another goes on to verticalMax only once the head
  // has risen above -20. At 20 or more the target stays as it is.
  if (currentVertical <= -kTipThreshold) targetVertical = 0.f;
  else if (currentVertical < kTipThreshold) targetVertical = verticalMax;
}

// The mirror of up: at 10 on the way to 40, a press already sends the head to verticalMin, since
// 10 is still under the threshold.
void FourDirectionButtonControllHandler::OnMoveDownPressed() {
  if (currentVertical >= kTipThreshold) targetVertical = 0.f;
  else if (currentVertical > -kTipThreshold) targetVertical = verticalMin;
}

void FourDirectionButtonControllHandler::PerformAction(engine::GameObject*) { StartCoroutine(Enter()); }

engine::Routine FourDirectionButtonControllHandler::Enter() {
  TelescopeTriggerHandler::ShowPadForOwnHandlers();
  // Runs beside this coroutine, so the direction buttons are wired after 0.5 s, before the rays
  // appear at 1 s.
  StartCoroutine(BindControls());
  PuzzleSteps::SetActive(virtualCamera, true);
  co_await engine::WaitForSeconds(1.f);
  PuzzleSteps::SetActive(rays, true);
  SignMatchUIPanel* pad = TelescopeTriggerHandler::Pad();
  if (pad && pad->triggerActionButton) {
    pad->triggerActionButton->onClick.RemoveAllListeners();
    engine::Ref<FourDirectionButtonControllHandler> self(this);
    pad->triggerActionButton->onClick.AddListener([self] {
      if (self) self->StartCoroutine(self->PerformActionOnTriggerExit(nullptr));
    });
  }
}

engine::Routine FourDirectionButtonControllHandler::BindControls() {
  SignMatchUIPanel* pad = TelescopeTriggerHandler::Pad();
  if (!pad) co_return;
  engine::Ref<engine::Button> up = pad->upBtn, down = pad->downBtn;
  engine::Ref<engine::Button> cw(ButtonOf(pad->clockWiseButton.Get())), acw(ButtonOf(pad->antiClockWiseButton.Get()));
  co_await engine::WaitForSeconds(0.5f);
  engine::Ref<FourDirectionButtonControllHandler> self(this);
  auto bind = [self](const engine::Ref<engine::Button>& button, void (FourDirectionButtonControllHandler::*press)()) {
    if (!button) return;
    // Cleared first, so entering again leaves one listener per button rather than a stack.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, press] {
      if (self) (self.Get()->*press)();
    });
  };
  bind(up, &FourDirectionButtonControllHandler::OnMoveUpPressed);
  bind(down, &FourDirectionButtonControllHandler::OnMoveDownPressed);
  // Just the presses are wired here, so the base keeps swinging until the opposite button or the
  // exit changes horizontalInput.
  bind(cw, &FourDirectionButtonControllHandler::OnMoveRightPressed);
  bind(acw, &FourDirectionButtonControllHandler::OnMoveLeftPressed);
}

engine::Routine FourDirectionButtonControllHandler::PerformActionOnTriggerExit(engine::GameObject*) {
  PuzzleSteps::SetActive(virtualCamera, false);
  if (SignMatchUIPanel* pad = TelescopeTriggerHandler::Pad(); pad && pad->triggerActionButton)
    pad->triggerActionButton->gameObject()->SetActive(false);
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
  PuzzleSteps::SetActive(rays, false);
  // Without this Update() would go on swinging the base after the exit; targetVertical is kept, so
  // the head still finishes its tip.
  horizontalInput = 0.f;
  co_await engine::NextFrame();
}

void FourDirectionButtonControllHandler::OnPuzzleComplete() { StartCoroutine(PerformActionOnTriggerExit(nullptr)); }

void FourDirectionButtonControllHandler::Bind(engine::ClassBinder<FourDirectionButtonControllHandler>& b) {
  using F = FourDirectionButtonControllHandler;
  BindInteractive(b);
  b.Field("virtualCamera", &F::virtualCamera)
      .Field("rays", &F::rays)
      .Field("leftRighTransform", &F::leftRighTransform)
      .Field("upDownTransform", &F::upDownTransform)
      .Field("verticalMin", &F::verticalMin)
      .Field("verticalMax", &F::verticalMax)
      .Field("horizontalSpeed", &F::horizontalSpeed)
      .Field("verticalSmoothSpeed", &F::verticalSmoothSpeed)
      .Field("horizontalInput", &F::horizontalInput)
      .Field("currentVertical", &F::currentVertical)
      .Field("targetVertical", &F::targetVertical)
      .Method("OnMoveUpPressed", &F::OnMoveUpPressed)
      .Method("OnMoveDownPressed", &F::OnMoveDownPressed)
      .Method("OnMoveLeftPressed", &F::OnMoveLeftPressed)
      .Method("OnMoveRightPressed", &F::OnMoveRightPressed)
      .Method("OnMoveLeftReleased", &F::OnMoveLeftReleased)
      .Method("OnMoveRightReleased", &F::OnMoveRightReleased)
      .Method("OnPuzzleComplete", &F::OnPuzzleComplete);
}

}  // namespace game
