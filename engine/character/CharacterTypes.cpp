#include "engine/character/CharacterTypes.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/character/FollowCamera.h"
#include "engine/character/SplineMover.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterCharacterTypes() {
  EnumNames::Register<GroundCheckMethod>({{"Ray", 0}, {"Sphere", 1}});
  TypeRegistry::Register<Character>("Character");
  TypeRegistry::Register<CharacterController>("CharacterController");
  TypeRegistry::Register<CharacterInput>("CharacterInput");
  TypeRegistry::Register<FollowCamera>("FollowCamera");
  TypeRegistry::Register<SplineMover>("SplineMover");
}

}  // namespace engine
