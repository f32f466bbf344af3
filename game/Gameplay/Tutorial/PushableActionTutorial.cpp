#include "game/Gameplay/Tutorial/PushableActionTutorial.h"

#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

namespace {
TutorialManager* Manager() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  return hub ? hub->Tutorial() : nullptr;
}
}  // namespace

void PushableActionTutorial::OnEnable() {
  if (TutorialManager* t = Manager()) t->OnActionEnterTutorial();
}

void PushableActionTutorial::OnDisable() {
  if (TutorialManager* t = Manager()) t->OnActionExitTutorial();
}

}  // namespace game
