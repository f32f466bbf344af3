#pragma once
namespace game {

// A step of the tutorial; the member name is also the step's record name and its analytics name.
enum class TutorialState {
  ShowJoystick = 0, FemaleJump = 1, IntractionSign = 2, ActionEnter = 3, CageMovement = 4, ActionExit = 5,
  ControlSwitch = 6, BoySpecialJump = 7, HintBook = 8, MaleOnCage = 9, MalePully = 10, ControlSwitchToFemale = 11,
  LevelCompletor = 12, FemaleFreezeEffect = 13, FemaleSmashAbility = 14, ShowCameraMovement = 15,
  TunnelClimb = 16, TunnelJump = 17, none = 18,
};

// The hand's animation; the member name is the animator state the hand plays.
enum class TutorialHandAnimationType { JoystickHorizontal = 0, ButtonInteraction = 1, JoystickVertical = 2 };

// Which exit plate's ghost pair a plate belongs to.
enum class GhostLevelButtonsGroup { None = 0, Group_1 = 1, Group_2 = 2 };

// The ability a tutorial trigger showcases.
enum class Ability { SuperJump = 0, FreezAbility = 1, SmashAbility = 2 };

const char* TutorialStateName(TutorialState state);
const char* TutorialHandAnimationName(TutorialHandAnimationType type);

}  // namespace game
