/*
 * Links trigger volumes to the shared action button. An entry stores the object in currentTrigger,
 * and DecideEntry then picks between binding the button and starting the action routine; a button
 * press ends in that same routine. An accepted exit runs the object's exit action and clears the
 * reference. The button is shared by all handlers, so buttonHandle_ records which listener belongs
 * to this one.
 */
#include "game/Gameplay/Triggers/TriggerHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/Triggers/TriggerDispatch.h"

namespace game {

namespace {

void ShowActionButton(bool show) {
  if (auto* button = ActionButton()) button->gameObject()->SetActive(show);
}

// While the first-level tutorial is still to be played the tutorial alone shows and hides the
// switch button; without a saved record we leave it alone too.
void ShowSwitchButton(bool show) {
  auto json = JsonHandler::instance;
  if (!json || json->_gameData.IsTutorialComplete) return;
  auto* screen = Screen();
  if (!screen || !screen->gameplayUIPanel) return;
  if (auto* button = screen->gameplayUIPanel->ControlChangeButton.Get()) button->gameObject()->SetActive(show);
}

ITriggerable* InteractiveOf(engine::Collider* other) {
  return other ? other->gameObject()->GetComponent<ITriggerable>() : nullptr;
}

// Without a player manager, or for an object that is neither player, all flags stay false;
// DecideEntry then still reacts to Both and None objects.
DispatchingPlayer Who(const engine::GameObject* self) {
  DispatchingPlayer who;
  auto* players = Players();
  if (!players) return who;
  who.isPlayer1 = self == players->player1.Get();
  who.isPlayer2 = self == players->player2.Get();
  engine::Transform* controlled = players->CurrentPlayer();
  who.isControlled = controlled && controlled->gameObject() == self;
  return who;
}

}  // namespace

void TriggerHandler::Start() { ShowActionButton(false); }

// Polled each frame, because currentTrigger turns empty without a call to this class when its
// object is destroyed. An override of Update has to call this one to keep that release.
void TriggerHandler::Update() { ReleaseExpiredBinding(); }

void TriggerHandler::OnTriggerEnter(engine::Collider* other) {
  ITriggerable* found = InteractiveOf(other);
  if (!found) return;
  currentTrigger = found;  // before any test: an object this player may not use still replaces it
  switch (DecideEntry(found->PlayerTriggerAction(), found->Action(), Who(gameObject()), AppConstant::IsTriggered)) {
    case EntryOutcome::BindButton: BindActionButton(); break;
    case EntryOutcome::Act: StartCoroutine(PerformActionCoroutine()); break;
    case EntryOutcome::Nothing: break;
  }
}

void TriggerHandler::OnTriggerExit(engine::Collider* other) {
  // While the latch is set, leaving a volume changes nothing: the current object stays and its
  // exit action does not run.
  if (AppConstant::IsTriggered) return;
  if (!InteractiveOf(other)) return;
  // Example: enter A, enter B, leave A. B is current, so B's exit runs if accepted and the
  // reference is cleared; leaving B afterwards stops here.
  if (!currentTrigger) return;
  // The tests use the current object, not the one of the volume just left.
  PlayerPerformTriggerAction who = currentTrigger->PlayerTriggerAction();
  DispatchingPlayer self = Who(gameObject());
  bool acceptedHere = who == PlayerPerformTriggerAction::Both ||
                      (who == PlayerPerformTriggerAction::Player_1 && self.isPlayer1) ||
                      (who == PlayerPerformTriggerAction::Player_2 && self.isPlayer2);
  if (!acceptedHere) return;
  TriggerExitCommonCode();
}

// Also bound by name, so it repeats the null and acceptance tests instead of relying on
// OnTriggerExit.
void TriggerHandler::TriggerExitCommonCode() {
  if (!currentTrigger) return;
  auto* players = Players();
  if (!players) return;
  PlayerPerformTriggerAction who = currentTrigger->PlayerTriggerAction();
  // A refused exit leaves the button, the handle and the current object as they are.
  if (!ExitApplies(who, Who(gameObject()), players->CurrentPlayer(who) == players->CurrentPlayer())) return;
  if (currentTrigger->Action() != TriggerAction::AutoAction) ShowActionButton(false);
  // Only the handle is forgotten; the listener stays on the button. Zero keeps
  // ReleaseExpiredBinding from taking the Reset below for a destroyed object.
  buttonHandle_ = 0;
  currentTrigger->PerformActionOnExit(gameObject());
  currentTrigger.Reset();
}

void TriggerHandler::PerformAction() { StartCoroutine(PerformActionCoroutine()); }

engine::Routine TriggerHandler::PerformActionCoroutine() {
  if (currentTrigger) {
    ShowSwitchButton(false);
    if (auto audio = AudioManager::Instance) audio->PlaySound("universal_grab", AudioSourceType::Sound, false, 1.f, 1.f);
    ITriggerable* target = currentTrigger.Get();
    // Read before PerformAction, which may destroy the object or change currentTrigger; target is
    // not touched after that call.
    bool hideButton = target->Action() != TriggerAction::AutoAction;
    target->PerformAction(gameObject());
    if (hideButton) ShowActionButton(false);
  }
  // Reached without a current object too, so a press that finds none still runs the wait and the
  // call after it.
  co_await engine::WaitForSecondsRealtime(kSwitchLockSeconds);
  ShowSwitchButton(true);
}

// Forwards the exit without acceptance tests and keeps currentTrigger and the button binding.
void TriggerHandler::PerformActionOnExit() {
  if (currentTrigger) currentTrigger->PerformActionOnExit(gameObject());
}

void TriggerHandler::BindActionButton() {
  auto* button = ActionButton();
  if (!button) {
    engine::Log::Warning("TriggerHandler: no action button to bind on {0}", name());
    return;
  }
  // The button serves one binding at a time, so the last handler to bind wins and an earlier
  // handler's handle goes stale.
  button->onClick.RemoveAllListeners();
  engine::Ref<TriggerHandler> self(this);
  // The press acts on whatever currentTrigger holds at that moment, not on the object present at
  // binding.
  buttonHandle_ = button->onClick.AddListener([self] {
    if (self) self->PerformAction();
  });
  button->gameObject()->SetActive(true);
}

// Our object is gone while the button still carries our listener: take the listener off and hide
// the button. A binding someone else made since is left alone.
void TriggerHandler::ReleaseExpiredBinding() {
  if (buttonHandle_ == 0 || currentTrigger) return;
  int handle = buttonHandle_;
  // Cleared before the button lookup, so the release is tried once even when there is no button.
  buttonHandle_ = 0;
  auto* button = ActionButton();
  if (!button) return;
  // The count shows whether our listener was still there: 1 before and 0 after hides the button, 1
  // and 1 means another binding took over and it stays visible.
  int before = button->onClick.listenerCount();
  button->onClick.RemoveListener(handle);
  if (button->onClick.listenerCount() < before) button->gameObject()->SetActive(false);
}

// currentTrigger is left out because volume entries set it at run time.
void TriggerHandler::Bind(engine::ClassBinder<TriggerHandler>& b) {
  b.Field("triggerAction", &TriggerHandler::triggerAction)
      .Field("spineTransform", &TriggerHandler::spineTransform)
      .Method("PerformAction", &TriggerHandler::PerformAction)
      .Method("PerformActionCoroutine", &TriggerHandler::PerformActionCoroutine)
      .Method("TriggerExitCommonCode", &TriggerHandler::TriggerExitCommonCode)
      .Method("PerformActionOnExit", &TriggerHandler::PerformActionOnExit);
}

}  // namespace game
