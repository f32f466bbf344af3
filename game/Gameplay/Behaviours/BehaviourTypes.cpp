/*
 * Enters the scene behaviours in the engine's type registry, one call per class, each under a text
 * name given beside the type. The classes describe their own fields and methods in a static Bind;
 * this code supplies only the pairing of name and type, keeps no state and creates no object.
 */
#include "game/Gameplay/Behaviours/BehaviourTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/Behaviours/DiasableGameobject.h"
#include "game/Gameplay/Behaviours/EmissionLerp.h"
#include "game/Gameplay/Behaviours/Fountain.h"
#include "game/Gameplay/Behaviours/GridGenerator.h"
#include "game/Gameplay/Behaviours/InstansiateObject.h"
#include "game/Gameplay/Behaviours/JellyAnimation.h"
#include "game/Gameplay/Behaviours/LoadSceneExample.h"
#include "game/Gameplay/Behaviours/MoveObject.h"
#include "game/Gameplay/Behaviours/RandomUVAnimator.h"
#include "game/Gameplay/Behaviours/ShadowFollower.h"
#include "game/Gameplay/Behaviours/SpecialJumpEffects.h"
#include "game/Gameplay/Behaviours/TestingTriggerScript.h"
#include "game/Gameplay/Behaviours/TransparencyController.h"
#include "game/Gameplay/Behaviours/UVScroller.h"
#include "game/Gameplay/Behaviours/WaterPit.h"
#include "game/Gameplay/Behaviours/Waypoints.h"
#include "game/Gameplay/Behaviours/removeLightmap.h"

namespace game {

// A new behaviour needs its include above and a line here. The name is a separate literal, so
// renaming a class leaves its registered name as it was until the text is changed too.
void RegisterBehaviourTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<EmissionLerp>("EmissionLerp");
  TypeRegistry::Register<TransparencyController>("TransparencyController");
  TypeRegistry::Register<Waypoints>("Waypoints");
  TypeRegistry::Register<JellyAnimation>("JellyAnimation");
  TypeRegistry::Register<UVScroller>("UVScroller");
  TypeRegistry::Register<RandomUVAnimator>("RandomUVAnimator");
  // Fountain and WaterPit are entered as finished classes. Their shared base FreezableWater is a
  // template with a pure virtual kind(), so it has no entry of its own.
  TypeRegistry::Register<Fountain>("Fountain");
  TypeRegistry::Register<WaterPit>("WaterPit");
  TypeRegistry::Register<GridGenerator>("GridGenerator");
  TypeRegistry::Register<InstansiateObject>("InstansiateObject");
  TypeRegistry::Register<DiasableGameobject>("DiasableGameobject");
  TypeRegistry::Register<MoveObject>("MoveObject");
  TypeRegistry::Register<SpecialJumpEffects>("SpecialJumpEffects");
  TypeRegistry::Register<ShadowFollower>("ShadowFollower");
  TypeRegistry::Register<LoadSceneExample>("LoadSceneExample");
  TypeRegistry::Register<removeLightmap>("removeLightmap");
  TypeRegistry::Register<TestingTriggerScript>("TestingTriggerScript");
}

}  // namespace game
