#pragma once
// The panels the gameplay screen switches between. Each holds only the fields the state machine
// touches and, today, does nothing of its own beyond showing and hiding: their buttons and their
// switch-on and switch-off work are not built yet.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/UI/SignPuzzleMeshProperties.h"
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

// The ring control pad. In ring mode a ring puzzle hands it its rings: the pad highlights the
// selected one and turns it while a turn control is held. Puzzles with controls of their own clear
// `isChangeListner` before the pad's first DelayStart and bind their handlers to its buttons.
class SignMatchUIPanel : public UIBaseState {
 public:
  static constexpr float kDelayStartSeconds = 0.5f;

  // Named after its record type, so the type is spelled in full inside the class.
  std::vector<game::SignPuzzleMeshProperties> SignPuzzleMeshProperties;
  int CurrentCircleIndex = 0;
  engine::Ref<engine::GameObject> _rightChangeCircleBtn;
  engine::Ref<engine::GameObject> _leftChangeCircleBtn;
  engine::Ref<engine::GameObject> _clockwiseBtn;
  engine::Ref<engine::GameObject> _anticlockwiseBtn;
  bool x = false;
  bool y = false;
  bool z = false;
  float rotationStep = 2.f;
  bool isClockwiseRotating = false;
  bool isAntiClockwiseRotating = false;
  engine::Ref<engine::EventTrigger> clockWiseButton;
  engine::Ref<engine::EventTrigger> antiClockWiseButton;
  engine::Ref<engine::Button> upBtn;
  engine::Ref<engine::Button> downBtn;
  bool isChangeListner = true;
  engine::Ref<engine::GameObject> telescopeViewImg;
  engine::Ref<engine::Button> triggerActionButton;

  void Start() override;
  void Update() override;
  void OnPointerDownClockwise();
  void OnPointerDownAntiClockwise();
  void OnPointerUp();
  void OnCircleChangeUpButton();
  void OnCircleChangeDownButton();
  void OnCircleChange(int index);
  engine::Routine OnStartPuzzle();
  // Ring mode: the puzzle's rings and axis flags; a kept selection past the new list's end comes
  // back to its last ring.
  void BindRings(const std::vector<game::SignPuzzleMeshProperties>& rings, bool useX, bool useY, bool useZ);

  static void Bind(engine::ClassBinder<SignMatchUIPanel>& b);

 private:
  void DelayStart();
  void Turn(bool clockwise);
  void ShowButtons(bool show);
  game::SignPuzzleMeshProperties* Selected();
  bool delayStartAsked_ = false;
};

}  // namespace game
