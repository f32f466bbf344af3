/*
 * Gives the engine's enum name table the name and number of each entry, one Register call per
 * enum. The numbers are written out by hand, so they have to change together with the enum
 * definitions.
 */
#include "game/Gameplay/Utilities/UtilitiesTypes.h"

#include "engine/reflect/JsonCodec.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

void RegisterUtilitiesTypes() {
  engine::EnumNames::Register<RotationDirection>(
      {{"Back", 0}, {"Forward", 1}, {"Left", 2}, {"Right", 3}, {"Up", 4}, {"Down", 5}});
  // Each negative direction follows its positive one, so Y is 2 here but 1 in RotationAxis below;
  // the two numberings can't be swapped.
  engine::EnumNames::Register<Axis>({{"X", 0}, {"X_Neg", 1}, {"Y", 2}, {"Y_Neg", 3}, {"Z", 4}, {"Z_Neg", 5}});
  engine::EnumNames::Register<PlayerJoystick>({{"Vertical", 0}, {"Horizontal", 1}, {"None", 2}});
  engine::EnumNames::Register<InputAction>({{"Movement", 0}, {"Rotation", 1}, {"None", 2}});
  engine::EnumNames::Register<MovementMode>({{"FreeMovement", 0}, {"FixedMovement", 1}});
  engine::EnumNames::Register<RotationMode>({{"SameDirection", 0}, {"ReverseDirection", 1}});
  engine::EnumNames::Register<RotationAxis>({{"X", 0}, {"Y", 1}, {"Z", 2}});
  engine::EnumNames::Register<CheckMode>({{"Row", 0}, {"Column", 1}, {"Both", 2}});
  engine::EnumNames::Register<GemColorType>({{"blue", 0}, {"green", 1}, {"yellow", 2}});
  // The statics reset of Utilities is registered with the gameplay types.
}

}  // namespace game
