/*
 * Gathers the registration of the engine and game modules into one call, so that start-up code
 * needs to know a single function. Each module has its own function behind a types header; a new
 * module needs both its include and its call here, since nothing in this code discovers modules by
 * itself.
 */
#include "game/Registration.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/character/CharacterTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/device/DeviceTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/Gameplay/Behaviours/BehaviourTypes.h"
#include "game/Customization/CustomizationTypes.h"
#include "game/Gameplay/Common/GameplayCommonTypes.h"
#include "game/Gameplay/Companions/CompanionTypes.h"
#include "game/Gameplay/GameplayTypes.h"
#include "game/Gameplay/LevelHandler/LevelTypes.h"
#include "game/Gameplay/QuestSystem/QuestSystemTypes.h"
#include "game/Gameplay/Tutorial/TutorialTypes.h"
#include "game/Gameplay/UI/GameplayUITypes.h"
#include "game/Gameplay/Triggers/TriggerTypes.h"
#include "game/Gameplay/Utilities/UtilitiesTypes.h"
#include "game/MainMenu/MainMenuTypes.h"
#include "game/Movement/MovementTypes.h"
#include "game/Puzzles/Light/LightPuzzleTypes.h"
#include "game/Puzzles/Light/LightTypes.h"
#include "game/Puzzles/Mechanical/MechanicalTypes.h"
#include "game/Services/Common/PAD/PadTypes.h"
#include "game/Services/ServiceChecksTypes.h"
#include "game/Services/ServicesTypes.h"
#include "game/Services/Startup/StartupTypes.h"

namespace game {

// Holds no guard of its own: a second call runs the whole list again, so being idempotent depends
// on each function called here being so. A function added to the list must also accept repeated
// calls.
void RegisterAllTypes() {
  engine::RegisterCoreTypes();
  engine::RegisterDeviceTypes();
  engine::RegisterAnimTypes();
  engine::RegisterAudioTypes();
  engine::RegisterTweenTypes();
  engine::RegisterRenderTypes();
  engine::RegisterCameraTypes();
  engine::RegisterCharacterTypes();
  engine::RegisterInputTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterUiTypes();
  // The engine's groups are all registered by this point and the game's groups follow. Keep a new
  // engine group above this line, so that game types are registered with the engine types already
  // in place.
  RegisterGameplayUITypes();
  RegisterGameplayCommonTypes();
  RegisterGameplayTypes();
  RegisterServicesTypes();
  RegisterServiceChecksTypes();
  RegisterPadTypes();
  RegisterStartupTypes();
  RegisterUtilitiesTypes();
  RegisterTriggerTypes();
  RegisterLevelTypes();
  RegisterMainMenuTypes();
  RegisterQuestSystemTypes();
  RegisterTutorialTypes();
  RegisterCompanionTypes();
  RegisterBehaviourTypes();
  RegisterMovementTypes();
  RegisterLightPuzzleTypes();
  RegisterMechanicalTypes();
  RegisterLightTypes();
  RegisterCustomizationTypes();
}

}  // namespace game
