#include "game/Puzzles/Mechanical/MechanicalTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Puzzles/Mechanical/ChairliftRotator.h"
#include "game/Puzzles/Mechanical/GearMovementDisable.h"
#include "game/Puzzles/Mechanical/SwapSoundPlateHandler.h"

namespace game {

void RegisterMechanicalTypes() {
  engine::TypeRegistry::Register<ChairliftRotator>("ChairliftRotator");
  engine::TypeRegistry::Register<GearMovementDisable>("GearMovementDisable");
  engine::TypeRegistry::Register<SwapSoundPlateHandler>("SwapSoundPlateHandler");
}

}  // namespace game
