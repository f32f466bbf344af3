/*
 * Entering the volume stores the player and adds a click listener to the hammer button; leaving it
 * clears both. A click faces the player to the crystals, starts the delayed Shatter and closes the
 * volume to further use. The listener_ handle is the record of whether a listener is attached, so
 * adding and removing must both go through ShowUIButton and HideUIButton.
 */
#include "game/Puzzles/Mechanical/SmashTriggerHandler.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/Player1UI.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/UI/ImageFader.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {
void ShowPopupPanel(bool on) {
  if (GameplayUIStateManager* screen = Screen(); screen && screen->popupPanel)
    screen->popupPanel->gameObject()->SetActive(on);
}
}  // namespace

engine::Button* SmashTriggerHandler::HammerButton() {
  GameplayUIStateManager* screen = Screen();
  if (!screen || !screen->player1_UIControl || !screen->player1_UIControl->HammerButton) return nullptr;
  return screen->player1_UIControl->HammerButton->GetComponent<engine::Button>();
}

void SmashTriggerHandler::OnEnable() {
  // A failed lookup leaves actionButton as it was, so a button set through the bound field is
  // kept.
  if (engine::Button* button = HammerButton()) actionButton = button;
}

void SmashTriggerHandler::PerformAction(engine::GameObject* player) {
  currentPlayer = player;
  ShowUIButton();
  JsonHandler* record = JsonHandler::instance.Get();
  // The popup depends on a flag in the saved record; without a record there is no popup, but the
  // button still works.
  if (record && record->_gameData.IsFemaleSmash) StartCoroutine(ShowPopup());
}

void SmashTriggerHandler::PerformActionOnExit(engine::GameObject*) {
  currentPlayer = {};
  HideUIButton();
}

void SmashTriggerHandler::ShowUIButton() {
  if (!actionButton) {
    engine::Log::Warning("[SmashTriggerHandler] UI Button not assigned.");
    // A second chance for the lookup, for when the screen was not ready in OnEnable.
    if (engine::Button* button = HammerButton()) actionButton = button;
  }
  if (!actionButton || listener_) return;  // one handler at a time, however often she comes in
  // The listener belongs to the button and can outlast this component, so it holds a Ref and
  // checks it before calling.
  engine::Ref<SmashTriggerHandler> self(this);
  listener_ = actionButton->onClick.AddListener([self] {
    if (self) self->OnActionButtonClicked();
  });
}

void SmashTriggerHandler::HideUIButton() {
  if (actionButton && listener_) actionButton->onClick.RemoveListener(*listener_);
  // Cleared even when the button is gone; otherwise ShowUIButton would take the old handle for a
  // live listener and never add a new one.
  listener_.reset();
}

void SmashTriggerHandler::OnActionButtonClicked() {
  PuzzleSteps::SetActive(IndicatorObject, false);
  if (currentPlayer) {
    engine::Vector3 toward = transform()->position() - currentPlayer->transform()->position();
    // Flattened so the player turns without tilting: crystals at (4, 2, 3) and a player at (1, 0,
    // 3) give (3, 2, 0), then (3, 0, 0). A player straight above or below gives zero, which has no
    // direction, and keeps the present facing.
    toward.y = 0.f;
    if (toward != engine::Vector3{0.f, 0.f, 0.f}) currentPlayer->transform()->SetForward(toward);
  }
  PuzzleSteps::PlaySound("UI_Click_1", 1.f);
  StartCoroutine(Shatter());
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
  // Taken off at once, so another press during the 1.5 s wait cannot start a second Shatter.
  HideUIButton();
}

engine::Routine SmashTriggerHandler::Shatter() {
  co_await engine::WaitForSeconds(kShatterSeconds);
  for (auto& crystal : ObjectsToDisable) PuzzleSteps::SetActive(crystal, false);
  PuzzleSteps::PlaySound("CrystalBreak", 1.f);
  // The popup lasts 3 s and may still be up when the crystals break, so it is closed here as well.
  ShowPopupPanel(false);
  for (auto& particles : ParticleSystems)
    if (particles) particles->Play();
  // Kept as the last step, because this object is the one running the coroutine.
  gameObject()->SetActive(false);
}

engine::Routine SmashTriggerHandler::ShowPopup() {
  ShowPopupPanel(true);
  co_await engine::WaitForSeconds(kPopupSeconds);
  ShowPopupPanel(false);
}

void SmashTriggerHandler::Bind(engine::ClassBinder<SmashTriggerHandler>& b) {
  using S = SmashTriggerHandler;
  b.Field("IndicatorObject", &S::IndicatorObject);
  BindInteractive(b);
  b.Field("ObjectsToDisable", &S::ObjectsToDisable)
      .Field("ParticleSystems", &S::ParticleSystems)
      .Field("actionButton", &S::actionButton)
      .Field("currentPlayer", &S::currentPlayer);
}

}  // namespace game
