/*
 * Starts a tutorial step or an ability showcase when a character sets off the level volume. At its
 * start the trigger hands its showcase point and camera to the current TutorialManager, and it
 * later asks that manager for the routine to run. `ability` chooses the path: freeze and smash go
 * through HandlePowerUp, and any other value runs the step in `currentTutorialState`.
 */
#include "game/Gameplay/Tutorial/TutorialTrigger.h"

#include "engine/ui/Button.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

void TutorialTrigger::Start() {
  TutorialManager* manager = TutorialManager::Current();
  if (!manager) return;
  // The manager has one slot for the point and one for the camera, so among triggers that carry
  // them the last to start wins.
  if (playerTargetPosition) manager->AnimationPoint = playerTargetPosition;
  if (virtualCamera) manager->SpecialJumpCamera = virtualCamera;
  TutorialManager::CheckTutorialsCollider(currentTutorialState, gameObject());
}

void TutorialTrigger::PerformAction(engine::GameObject*) {
  if (IndicatorObject) IndicatorObject->SetActive(false);
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  JsonHandler* record = JsonHandler::instance.Get();
  // HandlePowerUp takes the list by reference, so a missing screen needs a lasting empty list to
  // refer to.
  static const std::vector<engine::Ref<engine::GameObject>> kNoButtons;
  if (ability == Ability::FreezAbility) {
    HandlePowerUp(record && record->_gameData.IsFemaleFreeze, ui ? ui->FemaleFreezeTutorialBtn : kNoButtons, ability);
  } else if (ability == Ability::SmashAbility) {
    HandlePowerUp(record && record->_gameData.IsFemaleSmash, ui ? ui->FemaleSmashTutorialBtn : kNoButtons, ability);
  } else if (TutorialManager* manager = TutorialManager::Current()) {
    StartCoroutine(manager->OnTutorialStart(currentTutorialState, true));
  }
  // Invoke finds the method by name, so "OnStart" has to stay registered in Bind.
  Invoke("OnStart", 3.f);
}

void TutorialTrigger::HandlePowerUp(bool isActive, const std::vector<engine::Ref<engine::GameObject>>& buttons,
                                    game::Ability power) {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  TutorialManager* manager = TutorialManager::Current();
  // The showcase runs on the hub, not on this trigger, and is for player1 whoever set the trigger
  // off. The buttons below are disabled even when it does not run.
  if (isActive && hub && manager && hub->playerStateManager)
    hub->StartCoroutine(manager->OnShowsPlayerPowerUp(hub->playerStateManager->player1.Get(), power));
  for (auto& b : buttons)
    if (engine::GameObject* g = b.Get())
      if (auto* button = g->GetComponent<engine::Button>()) button->SetInteractable(false);
}

void TutorialTrigger::OnStart() { gameObject()->SetActive(false); }

void TutorialTrigger::Bind(engine::ClassBinder<TutorialTrigger>& b) {
  using T = TutorialTrigger;
  b.Field("IndicatorObject", &T::IndicatorObject)
      .Field("virtualCamera", &T::virtualCamera)
      .Field("playerTargetPosition", &T::playerTargetPosition)
      .Field("inputAction", &T::inputAction)
      .Field("playerSelection", &T::playerSelection)
      .Field("currentTutorialState", &T::currentTutorialState)
      .Field("ability", &T::ability)
      .Method("OnStart", &T::OnStart);
}

}  // namespace game
