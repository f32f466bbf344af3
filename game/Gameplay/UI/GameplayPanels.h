#pragma once
// The panels the gameplay screen switches between, in one place for the screen's state machine.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/UI/HintSystemUI.h"
#include "game/Gameplay/UI/LevelFailPanel.h"
#include "game/Gameplay/UI/PausePanel.h"
#include "game/Gameplay/UI/Player1UI.h"
#include "game/Gameplay/UI/Player2UI.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

// The panel of the sign and ring puzzles' control pad; it only shows and hides so far.
class SignMatchUIPanel : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<SignMatchUIPanel>& b) { b.Base<UIBaseState>(); }
};

}  // namespace game
