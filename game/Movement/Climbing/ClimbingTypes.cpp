/*
 * Makes the climbing enums and components known to the engine's reflection under fixed text names.
 * RegisterClimbingTypes fills two registries: EnumNames pairs enumerator names with numbers, and
 * TypeRegistry ties a component class to a "Climbing." name. The component headers are included so
 * that the class types are at hand for the template calls.
 */
#include "game/Movement/Climbing/ClimbingTypes.h"

#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Movement/Climbing/Action.h"
#include "game/Movement/Climbing/ActionVaultObstacle.h"
#include "game/Movement/Climbing/ActionVaultReach.h"
#include "game/Movement/Climbing/AnimationCharacterController.h"
#include "game/Movement/Climbing/ClimbController.h"
#include "game/Movement/Climbing/DetectionCharacterController.h"
#include "game/Movement/Climbing/DrawLine.h"
#include "game/Movement/Climbing/DrawLineIndividual.h"
#include "game/Movement/Climbing/HandlePointConnection.h"
#include "game/Movement/Climbing/HandlePoints.h"
#include "game/Movement/Climbing/InputCharacterController.h"
#include "game/Movement/Climbing/JumpPredictionController.h"
#include "game/Movement/Climbing/MovementCharacterController.h"
#include "game/Movement/Climbing/MovementState.h"
#include "game/Movement/Climbing/Point.h"
#include "game/Movement/Climbing/SwapClimbingToThirdPersonController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"
#include "game/Movement/Climbing/VaultActions.h"
#include "game/Movement/Climbing/VaultingController.h"

namespace game::Climbing {

void RegisterClimbingTypes() {
  using engine::EnumNames;
  using engine::TypeRegistry;
  // Names and numbers are written out by hand and not derived from the enum, so a change to an
  // enumerator must be repeated here.
  EnumNames::Register<PointType>({{"Ledge", 0}, {"Pole", 1}, {"Ground", 2}});
  // These numbers match ClimbState.h and are the same ones the animator reads from its "Climb
  // State" int.
  EnumNames::Register<ClimbState>({{"None", 0}, {"BHanging", 1}, {"FHanging", 2}});
  EnumNames::Register<MovementState>({{"Walking", 0}, {"Running", 1}});
  // The values are powers of two, so one number can hold a set of actions: Slide and Reach
  // together are 4 + 8 = 12. A new action needs the next free bit, 128.
  EnumNames::Register<VaultActions>({{"Nothing", 0},
                                     {"Vault_Obstacle", 1},
                                     {"Vault_Over", 2},
                                     {"Slide", 4},
                                     {"Reach", 8},
                                     {"Climb_Ledge", 16},
                                     {"Jump_Prediction", 32},
                                     {"Vault_Down", 64}});

  // The string is separate from the C++ class name, so renaming a class leaves its registered name
  // as it was until the string is edited too.
  TypeRegistry::Register<Point>("Climbing.Point");
  TypeRegistry::Register<HandlePoints>("Climbing.HandlePoints");
  TypeRegistry::Register<HandlePointConnection>("Climbing.HandlePointConnection");
  TypeRegistry::Register<DrawLine>("Climbing.DrawLine");
  TypeRegistry::Register<DrawLineIndividual>("Climbing.DrawLineIndividual");
  TypeRegistry::Register<ThirdPersonController>("Climbing.ThirdPersonController");
  TypeRegistry::Register<InputCharacterController>("Climbing.InputCharacterController");
  TypeRegistry::Register<MovementCharacterController>("Climbing.MovementCharacterController");
  TypeRegistry::Register<AnimationCharacterController>("Climbing.AnimationCharacterController");
  TypeRegistry::Register<DetectionCharacterController>("Climbing.DetectionCharacterController");
  TypeRegistry::Register<SwapClimbingToThirdPersonController>("Climbing.SwapClimbingToThirdPersonController");
  TypeRegistry::Register<ClimbController>("Climbing.ClimbController");
  TypeRegistry::Register<VaultingController>("Climbing.VaultingController");
  TypeRegistry::Register<JumpPredictionController>("Climbing.JumpPredictionController");
  // The base action is registered beside the two vault actions, so it can be looked up by name as
  // well.
  TypeRegistry::Register<Action>("Climbing.Action");
  TypeRegistry::Register<ActionVaultObstacle>("Climbing.ActionVaultObstacle");
  TypeRegistry::Register<ActionVaultReach>("Climbing.ActionVaultReach");
}

}  // namespace game::Climbing
