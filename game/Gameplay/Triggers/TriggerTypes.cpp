#include "game/Gameplay/Triggers/TriggerTypes.h"

#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/Triggers/DisableObjectOnTrigger.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Triggers/ParticleEnableOnTriggerEnter.h"
#include "game/Gameplay/Triggers/TriggerActionButton.h"

namespace game {

void RegisterTriggerTypes() {
  engine::EnumNames::Register<TriggerAction>({{"None", 0}, {"AutoAction", 1}, {"GetButtonDown", 2}});
  engine::EnumNames::Register<PlayerPerformTriggerAction>(
      {{"None", 0}, {"Player_1", 1}, {"Player_2", 2}, {"Both", 3}});
  engine::TypeRegistry::Register<TriggerActionButton>("TriggerActionButton");
  engine::TypeRegistry::Register<DisableObjectOnTrigger>("DisableObjectOnTrigger");
  engine::TypeRegistry::Register<ParticleEnableOnTriggerEnter>("ParticleEnableOnTriggerEnter");
}

}  // namespace game
