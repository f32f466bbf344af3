/*
 * Show fills the popup, keeps the caller's callback and hides a chosen object; OnCollectPressed
 * then undoes the hiding and runs the callback. Both values live in members between the two calls,
 * so a later Show replaces those of an earlier one.
 */
#include "game/Customization/ItemUnlockPopup.h"

#include "engine/ui/Localization.h"
#include "game/Customization/CustomizationSound.h"
#include "game/Customization/CustomizationUIManager.h"

namespace game {

void ItemUnlockPopup::OnEnable() {
  // OnEnable runs each time the popup is shown, so the flag keeps the listener from being added
  // twice.
  if (collectBound_ || !collectButton) return;
  collectBound_ = true;
  engine::Ref<ItemUnlockPopup> self(this);
  collectButton->onClick.AddListener([self] {
    if (self) self->OnCollectPressed();
  });
}

void ItemUnlockPopup::Show(VariantSO* variant, engine::GameObject* toToggle, std::function<void()> onCollect) {
  gameObject()->SetActive(true);
  // Without a variant or an icon name the previous sprite stays.
  if (itemIcon && variant && !variant->Icon.empty()) itemIcon->SetSprite(variant->Icon);
  // Name only decides whether there is a title; the wording comes from the localization id.
  std::string name = variant && !variant->Name.empty() ? engine::Localization::GetText(variant->Localization_ID_Name)
                                                       : std::string();
  std::string word = engine::Localization::GetText(Added_Collection_ID);
  if (messageText) messageText->SetText(name + " " + word);
  onCollectAction = std::move(onCollect);
  targetToToggle = toToggle;
  if (toToggle) toToggle->SetActive(false);
}

void ItemUnlockPopup::OnCollectPressed() {
  PlayCustomizationClick();
  CustomizationUIManager* manager = CustomizationUIManager::Instance.Get();
  if (manager && manager->TouchControlRig) manager->TouchControlRig->SetActive(true);
  // The callback runs while the hidden object is still off and the popup still on, so changes it
  // makes are in place before the object reappears.
  if (onCollectAction) onCollectAction();
  if (targetToToggle) targetToToggle->SetActive(true);
  gameObject()->SetActive(false);
}

void ItemUnlockPopup::Bind(engine::ClassBinder<ItemUnlockPopup>& b) {
  b.Field("itemIcon", &ItemUnlockPopup::itemIcon)
      .Field("messageText", &ItemUnlockPopup::messageText)
      .Field("collectButton", &ItemUnlockPopup::collectButton)
      .Method("OnCollectPressed", &ItemUnlockPopup::OnCollectPressed)
      .Method("HidePopup", &ItemUnlockPopup::HidePopup);
}

}  // namespace game
