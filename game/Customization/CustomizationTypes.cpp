/*
 * Fills the engine's registries for the customization module in a single function. It ties enum
 * value names to numbers and type names to C++ classes, and leaves callbacks that empty the
 * module's static state. Lookups by these names depend on this function having run first.
 */
#include "game/Customization/CustomizationTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Customization/CameraOrbit.h"
#include "game/Customization/CategorySO.h"
#include "game/Customization/CharacterCustomizationInput.h"
#include "game/Customization/CharacterCustomizationManager.h"
#include "game/Customization/CharacterCustomizationNew.h"
#include "game/Customization/CharacterCustomizationUI.h"
#include "game/Customization/CharacterSelectionManager.h"
#include "game/Customization/CharacterSelectionUI.h"
#include "game/Customization/CharacterUIHandler.h"
#include "game/Customization/CustomizationTriggerHandler.h"
#include "game/Customization/CustomizationUIManager.h"
#include "game/Customization/GenderSelectionManager.h"
#include "game/Customization/ItemDescriptionManager.h"
#include "game/Customization/ItemUnlockPopup.h"
#include "game/Customization/LevelCompletionCheck.h"
#include "game/Customization/RewardItemUI.h"
#include "game/Customization/RewardUnlockedPopup.h"
#include "game/Customization/TriggerSequence.h"
#include "game/Customization/VariantButtonState.h"
#include "game/Customization/VariantSO.h"
#include "game/Customization/VariantSelectionHandler.h"

namespace game {

void RegisterCustomizationTypes() {
  using engine::EnumNames;
  using engine::TypeRegistry;
  // The numbers are explicit because they are not consecutive: WatchVideo is 2 and ProgressBased
  // is 3, with no name registered for 1.
  EnumNames::Register<VariantType>({{"Free", 0}, {"WatchVideo", 2}, {"ProgressBased", 3}});
  // These are two separate enums with equal names and numbers. Registration goes by C++ type, so
  // each needs its own call.
  EnumNames::Register<VariantState_New>({{"Locked", 0}, {"Unlocked", 1}, {"Selected", 2}});
  EnumNames::Register<VariantState>({{"Locked", 0}, {"Unlocked", 1}, {"Selected", 2}});

  // Each string repeats its class name exactly. A new script or asset type needs its own line here
  // to be found by name; records held inside them, such as CategoryData_New, have none.
  TypeRegistry::Register<VariantSO>("VariantSO");
  TypeRegistry::Register<CategorySO>("CategorySO");
  TypeRegistry::Register<CharacterCustomizationNew>("CharacterCustomizationNew");
  TypeRegistry::Register<CharacterCustomizationInput>("CharacterCustomizationInput");
  TypeRegistry::Register<TriggerSequence>("TriggerSequence");
  TypeRegistry::Register<CustomizationTriggerHandler>("CustomizationTriggerHandler");
  TypeRegistry::Register<CustomizationUIManager>("CustomizationUIManager");
  TypeRegistry::Register<CharacterSelectionUI>("CharacterSelectionUI");
  TypeRegistry::Register<CharacterUIHandler>("CharacterUIHandler");
  TypeRegistry::Register<CameraOrbit>("CameraOrbit");
  TypeRegistry::Register<VariantButtonState>("VariantButtonState");
  TypeRegistry::Register<VariantSelectionHandler>("VariantSelectionHandler");
  TypeRegistry::Register<ItemDescriptionManager>("ItemDescriptionManager");
  TypeRegistry::Register<ItemUnlockPopup>("ItemUnlockPopup");
  TypeRegistry::Register<RewardUnlockedPopup>("RewardUnlockedPopup");
  TypeRegistry::Register<RewardItemUI>("RewardItemUI");
  TypeRegistry::Register<LevelCompletionCheck>("LevelCompletionCheck");
  TypeRegistry::Register<CharacterCustomizationUI>("CharacterCustomizationUI");
  // This picker and CharacterSelectionUI are both registered but do not share their choice: they
  // use the keys SelectedCharacter and CC_Gender, and number the characters in opposite order, 0
  // being male here and female there.
  TypeRegistry::Register<CharacterSelectionManager>("CharacterSelectionManager");
  TypeRegistry::Register<CharacterCustomizationManager>("CharacterCustomizationManager");
  TypeRegistry::Register<GenderSelectionManager>("GenderSelectionManager");

  // Nothing is reset at this point; the lambdas are only handed over to Statics. When called, they
  // drop references held in static members, which could otherwise outlast the objects they point
  // to.
  engine::Statics::Register("CustomizationUIManager", [] { CustomizationUIManager::Instance.Reset(); });
  engine::Statics::Register("CameraOrbit", [] { CameraOrbit::Instance.Reset(); });
  // This static is a collection rather than a single reference, so it is emptied as a whole.
  engine::Statics::Register("VariantSelectionHandler", [] { VariantSelectionHandler::handlers.clear(); });
}

}  // namespace game
