#pragma once
// The first-level tutorial. What the hub and the gameplay screen read of it lives here so far:
// the pending flags of the steps they end, and the step entry points. Ending a step clears its
// pending flag; the dialogues, hands, panels and records of the steps come with the tutorial.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

enum class TutorialState {
  ShowJoystick = 0, FemaleJump = 1, IntractionSign = 2, ActionEnter = 3, CageMovement = 4, ActionExit = 5,
  ControlSwitch = 6, BoySpecialJump = 7, HintBook = 8, MaleOnCage = 9, MalePully = 10, ControlSwitchToFemale = 11,
  LevelCompletor = 12, FemaleFreezeEffect = 13, FemaleSmashAbility = 14, ShowCameraMovement = 15,
  TunnelClimb = 16, TunnelJump = 17, none = 18,
};

class TutorialManager : public engine::Script {
 public:
  bool IsControlSwitch = true;
  bool IsMalePully = true;
  bool IsControlSwitchToFemale = true;
  bool IsCageMovement = false;
  engine::Ref<engine::GameObject> BlackPanel;

  void OnCompleteTutorial(TutorialState state);
  engine::Routine OnTutorialStart(TutorialState state, bool show);

  static void Bind(engine::ClassBinder<TutorialManager>& b);
};

}  // namespace game
