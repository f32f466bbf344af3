#include "engine/character/CharacterTypes.h"

#include "engine/character/Character.h"
#include "engine/character/FollowCamera.h"
#include "engine/character/SplineMover.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterCharacterTypes() {
  TypeRegistry::Register<Character>("Character");
  TypeRegistry::Register<FollowCamera>("FollowCamera");
  TypeRegistry::Register<SplineMover>("SplineMover");
}

}  // namespace engine
