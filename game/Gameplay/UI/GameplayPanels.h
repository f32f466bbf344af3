#pragma once
// The panels the gameplay screen switches between, in one place for the screen's state machine.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/UI/HintSystemUI.h"
#include "game/Gameplay/UI/LevelFailPanel.h"
#include "game/Gameplay/UI/PausePanel.h"
#include "game/Gameplay/UI/Player1UI.h"
#include "game/Gameplay/UI/Player2UI.h"
#include "game/Gameplay/UI/SignPuzzleMeshProperties.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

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
