/*
 * Fills the description panel for one variant. SetItemData first resets the panel, then asks
 * CustomizationUIManager for the variant's category, because the unlock store is keyed by
 * character, category name and position in that category. The variant's type finally decides
 * whether a level hint, the ad button or neither appears.
 */
#include "game/Customization/ItemDescriptionManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "game/Customization/CustomizationSound.h"
#include "game/Customization/CustomizationUIManager.h"
#include "game/Customization/VariantSaveSystem.h"

namespace game {

namespace {
// A text without a LocalizedText component keeps its present wording.
void SetWord(engine::Text* text, int wordId) {
  if (!text) return;
  if (auto* localized = text->GetComponent<engine::LocalizedText>()) localized->SetWordId(wordId);
}
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

// Lvl and CH are stored from 0 and shown from 1. Lvl 3 reads as level 4, Lvl 9 as 10, and Lvl 12
// becomes 13 and then 3. The single subtraction covers Lvl up to 19.
std::string ItemDescriptionManager::ProgressText(const VariantSO& variant) {
  int level = variant.Lvl + 1;
  if (level > 10) level -= 10;
  return fmt::format("{0} {1} {2} {3} {4}", engine::Localization::GetText(Complete_ID), variant.CH + 1,
                     engine::Localization::GetText(Level_Text), level,
                     engine::Localization::GetText(To_Unlock_Text_ID));
}

// A null or unnamed variant hides the panel, though currentVariant is still updated.
void ItemDescriptionManager::SetItemData(VariantSO* variant, const std::string& characterId) {
  currentVariant = variant;
  if (!variant || variant->Name.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  engine::Log::Info("VariantID = {0}", variant->ID);
  SetWord(nameText.Get(), variant->Localization_ID_Name);
  SetWord(descriptionText.Get(), variant->Localization_ID_Description);
  if (iconImage) {
    iconImage->SetSprite(variant->Icon);
    // Must follow SetSprite, since the native size is taken from the sprite now set.
    iconImage->SetNativeSize();
  }
  // The hint and the ad button start hidden, so nothing from the variant described before stays
  // visible.
  if (currentRequiredProgressText) {
    currentRequiredProgressText->SetText("");
    Show(currentRequiredProgressText.Get(), false);
  }
  Show(unlockWithVideoButton.Get(), false);

  CustomizationUIManager* manager = CustomizationUIManager::Instance.Get();
  CategorySO* category = manager ? manager->GetCategoryForVariant(characterId, variant) : nullptr;
  // Stays false when the manager, the category or the position is not found, so such a variant is
  // presented as locked.
  bool unlocked = false;
  engine::Prefs::Save();
  if (category) {
    int index = category->IndexOf(variant);
    unlocked = index >= 0 && VariantSaveSystem::IsUnlocked(characterId, category->categoryName, index);
  }
  engine::Log::Info("   isUnlocked (from VariantSaveSystem): {0}", unlocked);

  switch (variant->type) {
    case VariantType::ProgressBased:
      if (!currentRequiredProgressText) return;
      if (!unlocked) {
        Show(currentRequiredProgressText.Get(), true);
        currentRequiredProgressText->SetText(ProgressText(*variant));
      }
      return;
    case VariantType::WatchVideo:
      if (unlockWithVideoButton) Show(unlockWithVideoButton.Get(), !unlocked);
      return;
    // A free variant needs no unlocking, so both controls stay hidden.
    case VariantType::Free: return;
  }
}

void ItemDescriptionManager::PlayClickSound() { PlayCustomizationClick(); }

void ItemDescriptionManager::Bind(engine::ClassBinder<ItemDescriptionManager>& b) {
  b.Field("nameText", &ItemDescriptionManager::nameText)
      .Field("iconImage", &ItemDescriptionManager::iconImage)
      .Field("descriptionText", &ItemDescriptionManager::descriptionText)
      .Field("unlockWithVideoButton", &ItemDescriptionManager::unlockWithVideoButton)
      .Field("currentRequiredProgressText", &ItemDescriptionManager::currentRequiredProgressText)
      .Method("PlayClickSound", &ItemDescriptionManager::PlayClickSound);
}

}  // namespace game
