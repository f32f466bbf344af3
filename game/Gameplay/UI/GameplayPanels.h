#pragma once
// The panels the gameplay screen switches between. Each holds only the fields the state machine
// touches and, today, does nothing of its own beyond showing and hiding: their buttons and their
// switch-on and switch-off work are not built yet.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

// Player 1's control panel. It holds the hammer button, which the state machine shows or hides and
// the hub makes interactable; the ability buttons do nothing yet.
class Player1UI : public UIBaseState {
 public:
  engine::Ref<engine::GameObject> HammerButton;
  static void Bind(engine::ClassBinder<Player1UI>& b) {
    b.Base<UIBaseState>().Field("HammerButton", &Player1UI::HammerButton);
  }
};

// Player 2's control panel; it only shows and hides.
class Player2UI : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<Player2UI>& b) { b.Base<UIBaseState>(); }
};

class PausePanel : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<PausePanel>& b) { b.Base<UIBaseState>(); }
};

class LevelFailPanel : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<LevelFailPanel>& b) { b.Base<UIBaseState>(); }
};

// The hint book panel: the state machine closes its two pages with their outro animations, and the
// task list puts the lock back (question mark and watch-ad button on, hint page off) at each new
// task. It fills no pages or hints of its own yet.
class HintSystemUI : public UIBaseState {
 public:
  engine::Ref<engine::Image> QuestionsMarkImage;
  engine::Ref<engine::GameObject> HinitData;
  engine::Ref<engine::UiAnimation> LeftPage;
  engine::Ref<engine::UiAnimation> RightPage;
  engine::Ref<engine::GameObject> WatchAdBtn;
  static void Bind(engine::ClassBinder<HintSystemUI>& b) {
    b.Base<UIBaseState>()
        .Field("QuestionsMarkImage", &HintSystemUI::QuestionsMarkImage)
        .Field("HinitData", &HintSystemUI::HinitData)
        .Field("LeftPage", &HintSystemUI::LeftPage)
        .Field("RightPage", &HintSystemUI::RightPage)
        .Field("WatchAdBtn", &HintSystemUI::WatchAdBtn);
  }
};

// The panel of the sign and ring puzzles' control pad; it only shows and hides so far.
class SignMatchUIPanel : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<SignMatchUIPanel>& b) { b.Base<UIBaseState>(); }
};

}  // namespace game
