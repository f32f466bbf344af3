/*
 * Enters the trigger components in the type registry under string names and gives the
 * TriggerAction values their names and numbers.
 */
#include "game/Gameplay/Triggers/TriggerTypes.h"

#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/Triggers/CheckPointTriggerHandler.h"
#include "game/Gameplay/Triggers/DisableObjectOnTrigger.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Triggers/ParticleEnableOnTriggerEnter.h"
#include "game/Gameplay/Triggers/PuzzleIntroductionTrigger.h"
#include "game/Gameplay/Triggers/TriggerActionButton.h"
#include "game/Gameplay/Triggers/TriggerHandler.h"

namespace game {

void RegisterTriggerTypes() {
  // The pairs are written by hand, so a change to the enum's values must be repeated here;
  // GetButtonDown, for example, stands for 2.
  engine::EnumNames::Register<TriggerAction>({{"None", 0}, {"AutoAction", 1}, {"GetButtonDown", 2}});
  // The string is the registered name, separate from the C++ class name, so renaming a class does
  // not change it.
  engine::TypeRegistry::Register<TriggerActionButton>("TriggerActionButton");
  engine::TypeRegistry::Register<DisableObjectOnTrigger>("DisableObjectOnTrigger");
  engine::TypeRegistry::Register<ParticleEnableOnTriggerEnter>("ParticleEnableOnTriggerEnter");
  engine::TypeRegistry::Register<TriggerHandler>("TriggerHandler");
  engine::TypeRegistry::Register<CheckPointTriggerHandler>("CheckPointTriggerHandler");
  engine::TypeRegistry::Register<PuzzleIntroductionTrigger>("PuzzleIntroductionTrigger");
}

}  // namespace game
