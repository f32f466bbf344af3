/*
 * Makes the character package known to the engine by name: its content folder, its enum names and
 * its component types, followed by the navigation types.
 */
#include "engine/character/CharacterTypes.h"

#include "engine/character/AnimatorMoveSender.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/character/DamagingObject.h"
#include "engine/character/FollowCamera.h"
#include "engine/character/FreeClimb.h"
#include "engine/character/Ladder.h"
#include "engine/character/LadderAction.h"
#include "engine/character/NavAgent.h"
#include "engine/character/PushPoint.h"
#include "engine/character/PushableObject.h"
#include "engine/character/SplineMover.h"
#include "engine/nav/NavTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/ContentCheck.h"

namespace engine {

void RegisterCharacterTypes() {
  // The check runs the same reader the camera uses at run time, so a malformed state file is
  // logged without any camera asking for it. The state it returns is dropped.
  ContentCheck::AddFolder("cameras", [](const std::string& file) { FollowCamera::ReadState(file); });
  // The numbers must match the enumerators' values. The groundCheck and method fields are bound by
  // name, so a new enumerator needs an entry here as well.
  EnumNames::Register<GroundCheckMethod>({{"Ray", 0}, {"Sphere", 1}});
  EnumNames::Register<DamageMethod>({{"OnTriggerEnter", 0}, {"OnCollisionEnter", 1}});
  // The string is the name a type is registered under, separate from the C++ class name; renaming
  // the class need not change it.
  TypeRegistry::Register<Character>("Character");
  TypeRegistry::Register<CharacterController>("CharacterController");
  TypeRegistry::Register<CharacterInput>("CharacterInput");
  TypeRegistry::Register<DamagingObject>("DamagingObject");
  TypeRegistry::Register<Ladder>("Ladder");
  TypeRegistry::Register<LadderAction>("LadderAction");
  TypeRegistry::Register<FreeClimb>("FreeClimb");
  TypeRegistry::Register<PushPoint>("PushPoint");
  TypeRegistry::Register<PushableObject>("PushableObject");
  TypeRegistry::Register<AnimatorMoveSender>("AnimatorMoveSender");
  TypeRegistry::Register<FollowCamera>("FollowCamera");
  TypeRegistry::Register<SplineMover>("SplineMover");
  TypeRegistry::Register<NavAgent>("NavAgent");
  RegisterNavTypes();  // the ground and obstacles the agents walk among
}

}  // namespace engine
