#pragma once
// A variant row: one category's buttons for one character in the customization screen, button i
// for variant i. It shows each variant locked, unlocked or selected, previews any variant on the
// preview models when tapped, selects unlocked ones (the models then wear and save them) and
// unlocks a locked one with a rewarded ad. Each time it is switched on it rebuilds its buttons
// from the store: "CC_<id>_<category>_Unlocks" (the flags) and "..._Selected" (the worn button).
//
// The ad manager outlives the row, so the reward callback holds the row weakly; a reward that
// comes back after the row is gone still stores the unlock it was asked for.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "game/Customization/CharacterCustomizationNew.h"
#include "game/Customization/VariantButtonState.h"
#include "game/Customization/VariantSO.h"

namespace game {

class VariantSelectionHandler : public engine::Script {
 public:
  // Live rows by character id + "_" + category name; a later row of the same key replaces one.
  static std::map<std::string, engine::Ref<VariantSelectionHandler>> handlers;

  std::string categoryName;
  std::string characterId = "DefaultCharacter";
  std::vector<engine::Ref<VariantButtonState>> buttons;
  std::vector<engine::Ref<CharacterCustomizationNew>> characterCustomization;
  engine::Ref<engine::GameObject> unlockPopup;
  engine::Ref<engine::Button> unlockCurrentButton;
  engine::Ref<engine::Button> unlockWithVideoButton;
  engine::Ref<engine::Button> unlockAllButton;
  engine::Ref<engine::Button> closePopupButton;
  int selectedIndex = 0;
  int tempSelectedIndex = -1;
  int pendingUnlockIndex = -1;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void RegisterCharacterCustomization(CharacterCustomizationNew* model);
  void WireButtons();
  void WireUnlockButtons();
  void AssignIconsFromCategory();
  void RestoreState();
  void SetInitialItemDescriptionButtons();
  void OnVariantClicked(int index);
  void SelectVariant(int index);
  void ApplyVariantVisually(int index);
  void ApplySelection(int index);
  void UnlockVariant(int index, bool save);
  void LockVariant(int index, bool save);
  void UnlockAllVariants(bool save);
  void OnUnlockAllClicked();
  void OnClosePopupClicked();
  void RevertToSavedSelection();
  void ShowUnlockPopup(int index);
  void CloseUnlockPopup();
  void WatchGameplayAd();
  void OnUnlockCurrentClicked();
  void SaveState();
  void PlayClickSound();
  VariantSO* GetVariantSO(int index) const;

  int GetSelectedIndex() const { return selectedIndex; }
  int GetCurrentVisualIndex() const { return tempSelectedIndex >= 0 ? tempSelectedIndex : selectedIndex; }
  bool IsVariantUnlocked(int index) const;

  std::string HandlerKey() const { return characterId + "_" + categoryName; }
  std::string SelectedKey() const { return "CC_" + characterId + "_" + categoryName + "_Selected"; }
  std::string UnlockKey() const;

  static void UnlockVariantInCategory(const std::string& characterId, const std::string& categoryName, int index,
                                      bool save);
  static void UnlockAllVariantsInCategory(const std::string& characterId, const std::string& categoryName, bool save);
  static void LockVariantInCategory(const std::string& characterId, const std::string& categoryName, int index,
                                    bool save);

  static void Bind(engine::ClassBinder<VariantSelectionHandler>& b);

 private:
  bool ValidButton(int index) const;
  bool Locked(int index) const;
  void SetButton(int index, VariantState_New state);
  CharacterCustomizationNew* FirstModel() const;
  static VariantSelectionHandler* Find(const std::string& characterId, const std::string& categoryName);
};

}  // namespace game
