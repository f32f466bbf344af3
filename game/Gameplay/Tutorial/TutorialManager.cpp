#include "game/Gameplay/Tutorial/TutorialManager.h"

namespace game {

void TutorialManager::OnCompleteTutorial(TutorialState state) {
  switch (state) {
    case TutorialState::ControlSwitch: IsControlSwitch = false; break;
    case TutorialState::MalePully: IsMalePully = false; break;
    case TutorialState::ControlSwitchToFemale: IsControlSwitchToFemale = false; break;
    case TutorialState::CageMovement: IsCageMovement = false; break;
    default: break;
  }
}

engine::Routine TutorialManager::OnTutorialStart(TutorialState state, bool) {
  if (state == TutorialState::CageMovement) IsCageMovement = true;
  co_return;
}

void TutorialManager::Bind(engine::ClassBinder<TutorialManager>& b) {
  b.Field("IsControlSwitch", &TutorialManager::IsControlSwitch)
      .Field("IsMalePully", &TutorialManager::IsMalePully)
      .Field("IsControlSwitchToFemale", &TutorialManager::IsControlSwitchToFemale)
      .Field("IsCageMovement", &TutorialManager::IsCageMovement)
      .Field("BlackPanel", &TutorialManager::BlackPanel);
}

}  // namespace game
