/*
 * Reports this component's enabling and disabling to the current tutorial manager, and does
 * nothing when there is none.
 */
#include "game/Gameplay/Tutorial/PushableActionTutorial.h"

#include "game/Gameplay/Tutorial/TutorialManager.h"

namespace game {

void PushableActionTutorial::OnEnable() {
  if (TutorialManager* t = TutorialManager::Current()) t->OnActionEnterTutorial();
}

void PushableActionTutorial::OnDisable() {
  if (TutorialManager* t = TutorialManager::Current()) t->OnActionExitTutorial();
}

}  // namespace game
