/*
 * Gives the engine's reflection the tutorial enums as pairs of name and number, and the four
 * tutorial components by class name. It has to run before anything looks these names up.
 */
#include "game/Gameplay/Tutorial/TutorialTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/Tutorial/PushableActionTutorial.h"
#include "game/Gameplay/Tutorial/TutorialHandController.h"
#include "game/Gameplay/Tutorial/TutorialManager.h"
#include "game/Gameplay/Tutorial/TutorialTrigger.h"

namespace game {

void RegisterTutorialTypes() {
  using engine::EnumNames;
  using engine::TypeRegistry;
  // The numbers are written out by hand, so an enumerator that is added or renumbered has to be
  // changed here too. `none` is 18, not 0, so a zero value reads as ShowJoystick.
  EnumNames::Register<TutorialState>({{"ShowJoystick", 0}, {"FemaleJump", 1}, {"IntractionSign", 2},
      {"ActionEnter", 3}, {"CageMovement", 4}, {"ActionExit", 5}, {"ControlSwitch", 6}, {"BoySpecialJump", 7},
      {"HintBook", 8}, {"MaleOnCage", 9}, {"MalePully", 10}, {"ControlSwitchToFemale", 11}, {"LevelCompletor", 12},
      {"FemaleFreezeEffect", 13}, {"FemaleSmashAbility", 14}, {"ShowCameraMovement", 15}, {"TunnelClimb", 16},
      {"TunnelJump", 17}, {"none", 18}});
  EnumNames::Register<TutorialHandAnimationType>(
      {{"JoystickHorizontal", 0}, {"ButtonInteraction", 1}, {"JoystickVertical", 2}});
  EnumNames::Register<GhostLevelButtonsGroup>({{"None", 0}, {"Group_1", 1}, {"Group_2", 2}});
  EnumNames::Register<Ability>({{"SuperJump", 0}, {"FreezAbility", 1}, {"SmashAbility", 2}});
  TypeRegistry::Register<TutorialManager>("TutorialManager");
  TypeRegistry::Register<TutorialTrigger>("TutorialTrigger");
  TypeRegistry::Register<TutorialHandController>("TutorialHandController");
  TypeRegistry::Register<PushableActionTutorial>("PushableActionTutorial");
}

}  // namespace game
