/*
 * Registers WheelCarHandler with the engine's type registry under its own name when called.
 */
#include "game/Puzzles/Light/LightTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Puzzles/Light/WheelCarHandler.h"

namespace game {

void RegisterLightTypes() { engine::TypeRegistry::Register<WheelCarHandler>("WheelCarHandler"); }

}  // namespace game
