/*
 * Start restores the stored choice of each garment list, and SelectItem changes one list and
 * stores the result. Both clamp the index before ShowOnly switches the objects.
 */
#include "game/Customization/CharacterCustomizationManager.h"

#include <algorithm>
#include <utility>

#include "engine/device/Prefs.h"

namespace game {

// Sets every item, so no record of the item shown before is needed; empty handles are skipped.
void CharacterCustomizationManager::ShowOnly(const Items& items, int index) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) items[i]->SetActive(static_cast<int>(i) == index);
}

void CharacterCustomizationManager::Start() {
  for (const auto& [name, items] : {std::pair<const char*, const Items*>{"ShirtIndex", &shirts},
                                    {"PantIndex", &pants},
                                    {"ShoeIndex", &shoes},
                                    {"GloveIndex", &gloves},
                                    {"AccessoryIndex", &accessories}}) {
    // With no items the upper bound would be -1, and std::clamp is undefined when it lies below
    // the lower one.
    if (items->empty()) continue;
    int index = engine::Prefs::GetInt(characterId + "_" + name, 0);
    // A stored index may exceed a shortened list: 7 with 4 items shows item 3. The stored value
    // itself stays 7 until a selection.
    ShowOnly(*items, std::clamp(index, 0, static_cast<int>(items->size()) - 1));
  }
}

void CharacterCustomizationManager::SelectItem(const std::string& key, const Items& items, int index) {
  if (items.empty()) return;
  // Clamping comes before showing and storing, so both use the same index: -2 becomes 0.
  index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
  ShowOnly(items, index);
  engine::Prefs::SetInt(characterId + "_" + key, index);
  engine::Prefs::Save();
}

void CharacterCustomizationManager::Bind(engine::ClassBinder<CharacterCustomizationManager>& b) {
  b.Field("characterId", &CharacterCustomizationManager::characterId)
      .Field("shirts", &CharacterCustomizationManager::shirts)
      .Field("pants", &CharacterCustomizationManager::pants)
      .Field("shoes", &CharacterCustomizationManager::shoes)
      .Field("gloves", &CharacterCustomizationManager::gloves)
      .Field("accessories", &CharacterCustomizationManager::accessories)
      .Method("SelectShirt", &CharacterCustomizationManager::SelectShirt)
      .Method("SelectPant", &CharacterCustomizationManager::SelectPant)
      .Method("SelectShoe", &CharacterCustomizationManager::SelectShoe)
      .Method("SelectGlove", &CharacterCustomizationManager::SelectGlove)
      .Method("SelectAccessory", &CharacterCustomizationManager::SelectAccessory);
}

}  // namespace game
