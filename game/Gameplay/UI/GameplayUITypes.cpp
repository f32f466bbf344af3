#include "game/Gameplay/UI/GameplayUITypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

void RegisterGameplayUITypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<UIBaseState>("UIBaseState");
  TypeRegistry::Register<CutsceneUI>("CutsceneUI");
  TypeRegistry::Register<GameplayTunnelPanel>("GameplayTunnelPanel");
  TypeRegistry::Register<WastedCutsceneUiPanel>("WastedCutsceneUiPanel");
  TypeRegistry::Register<InventoryUI>("InventoryUI");
  TypeRegistry::Register<TunnelUI>("TunnelUI");
}

}  // namespace game
