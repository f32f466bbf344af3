/*
 * Runs a row of variant buttons, where the state held by each button is the working copy of what
 * is unlocked and selected. Enabling the row wires the clicks and rebuilds those states from
 * Prefs; after that, taps, unlocks and locks change the button states first and SaveState writes
 * them back. A tap previews the variant on the models, then either selects it or, if it is locked,
 * remembers it in pendingUnlockIndex for the rewarded ad. selectedIndex moves only on a real
 * selection, so a preview can be undone from it. Static helpers reach a live row through the
 * shared handlers map.
 */
#include "game/Customization/VariantSelectionHandler.h"

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "game/Customization/CustomizationSound.h"
#include "game/Customization/CustomizationUIManager.h"
#include "game/Customization/VariantSaveSystem.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

// An entry can hold an empty Ref once its row is gone, so OnDestroy and Find test the Ref as well
// as the key.
std::map<std::string, engine::Ref<VariantSelectionHandler>> VariantSelectionHandler::handlers;

namespace {
// Used for the log after an unlock. isInt must match how the key was written: the selection is
// stored as an int, the flags as a string.
std::string StoredOrNA(const std::string& key, bool isInt) {
  if (!engine::Prefs::HasKey(key)) return "N/A";
  return isInt ? std::to_string(engine::Prefs::GetInt(key)) : engine::Prefs::GetString(key);
}
}  // namespace

std::string VariantSelectionHandler::UnlockKey() const { return VariantSaveSystem::UnlockKey(characterId, categoryName); }

bool VariantSelectionHandler::ValidButton(int index) const {
  return index >= 0 && index < static_cast<int>(buttons.size()) && buttons[index];
}

// A missing button counts as locked, so it can't be selected and SaveState writes "0" for its
// slot.
bool VariantSelectionHandler::Locked(int index) const {
  return !ValidButton(index) || buttons[index]->currentState == VariantState_New::Locked;
}

void VariantSelectionHandler::SetButton(int index, VariantState_New state) {
  if (ValidButton(index)) buttons[index]->SetState(state);
}

CharacterCustomizationNew* VariantSelectionHandler::FirstModel() const {
  return characterCustomization.empty() ? nullptr : characterCustomization.front().Get();
}

// The id must be settled before the row is registered, because HandlerKey and both store keys are
// built from it. Without a model, or with an empty gender, the configured characterId stays.
void VariantSelectionHandler::Awake() {
  if (CharacterCustomizationNew* model = FirstModel(); model && !model->characterGender.empty())
    characterId = model->characterGender;
  handlers[HandlerKey()] = this;
}

void VariantSelectionHandler::OnDestroy() {
  auto it = handlers.find(HandlerKey());
  // A later row may have taken over the same key. Its entry is left in place, and only an empty
  // one or this row's own is erased.
  if (it != handlers.end() && (!it->second || it->second.Get() == this)) handlers.erase(it);
}

// Null and already listed models are ignored. Order matters: the first model supplies the category
// data for icons and variant lookups, while all listed models receive previews and selections.
void VariantSelectionHandler::RegisterCharacterCustomization(CharacterCustomizationNew* model) {
  if (!model) return;
  for (const auto& listed : characterCustomization)
    if (listed.Get() == model) return;
  characterCustomization.emplace_back(model);
  engine::Log::Info("[VariantSelectionHandler] Added new CharacterCustomization: " + model->gameObject()->name());
}

// Runs on every enable, so its steps have to be repeatable: listeners are cleared before they are
// added, and button states are rebuilt rather than adjusted.
void VariantSelectionHandler::OnEnable() {
  if (CustomizationUIManager* manager = CustomizationUIManager::Instance.Get()) manager->ZoomIn = false;
  WireButtons();
  WireUnlockButtons();
  AssignIconsFromCategory();
  RestoreState();
  SetInitialItemDescriptionButtons();
  if (unlockPopup) unlockPopup->SetActive(false);
}

void VariantSelectionHandler::WireButtons() {
  engine::Ref<VariantSelectionHandler> self(this);
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i] || !buttons[i]->button) continue;
    int index = static_cast<int>(i);
    engine::Button* button = buttons[i]->button.Get();
    // Without this, a second enable would leave two sets of listeners and one tap would be handled
    // twice. It also drops listeners that other code added to the button.
    button->onClick.RemoveAllListeners();
    // The index is captured by value, so each button keeps its own position. The Ref is tested at
    // click time because the row may be gone by then.
    button->onClick.AddListener([self, index] {
      if (self) self->OnVariantClicked(index);
    });
    button->onClick.AddListener([self] {
      if (self) self->PlayClickSound();
    });
  }
}

// Wires the two buttons whose action does not depend on the tapped variant. The video button is
// wired in OnVariantClicked, when a locked variant is picked.
void VariantSelectionHandler::WireUnlockButtons() {
  engine::Ref<VariantSelectionHandler> self(this);
  if (unlockAllButton) {
    unlockAllButton->onClick.RemoveAllListeners();
    unlockAllButton->onClick.AddListener([self] {
      if (self) self->OnUnlockAllClicked();
    });
  }
  if (closePopupButton) {
    closePopupButton->onClick.RemoveAllListeners();
    closePopupButton->onClick.AddListener([self] {
      if (self) self->OnClosePopupClicked();
    });
  }
}

void VariantSelectionHandler::AssignIconsFromCategory() {
  CharacterCustomizationNew* model = FirstModel();
  if (!model) return;
  CategorySO* category = model->FindCategory(categoryName);
  if (!category) {
    engine::Log::Warning("[" + categoryName + "] Category not found in CharacterCustomization!");
    return;
  }
  // Buttons and variants are paired by position up to the shorter list, so surplus buttons keep
  // the icon they had.
  for (size_t i = 0; i < buttons.size() && i < category->variants.size(); ++i)
    if (buttons[i] && buttons[i]->ButtonIcon && category->variants[i])
      buttons[i]->ButtonIcon->SetSprite(category->variants[i]->Icon);
}

// Starts from button 0 selected and the rest locked, then lays the stored flags and the stored
// selection over that. With three buttons, flags "1,0,1" and saved index 2, the states go from
// selected, locked, locked to selected, locked, unlocked, and end as unlocked, locked, selected.
// Button 0 is never left locked, whatever its flag says.
void VariantSelectionHandler::RestoreState() {
  for (size_t i = 0; i < buttons.size(); ++i)
    SetButton(static_cast<int>(i), i == 0 ? VariantState_New::Selected : VariantState_New::Locked);
  selectedIndex = 0;
  if (engine::Prefs::HasKey(UnlockKey())) {
    std::vector<std::string> flags = VariantSaveSystem::SplitFlags(engine::Prefs::GetString(UnlockKey()));
    for (size_t i = 0; i < flags.size() && i < buttons.size(); ++i)
      if (flags[i] == "1") SetButton(static_cast<int>(i), i == 0 ? VariantState_New::Selected : VariantState_New::Unlocked);
  }
  if (engine::Prefs::HasKey(SelectedKey())) {
    int saved = engine::Prefs::GetInt(SelectedKey(), 0);
    // A saved index that points past the row, at an empty slot or at a locked variant is ignored,
    // and the row stays on variant 0. The flags must already be applied for this test to work.
    if (ValidButton(saved) && !Locked(saved)) {
      selectedIndex = saved;
      ApplySelection(saved);
    }
  }
  if (CharacterCustomizationNew* model = FirstModel()) model->SelectItem(categoryName, selectedIndex);
}

void VariantSelectionHandler::SetInitialItemDescriptionButtons() {
  CustomizationUIManager* manager = CustomizationUIManager::Instance.Get();
  ItemDescriptionManager* panel = manager ? manager->itemDescriptionManager.Get() : nullptr;
  // Both controls are required: if either is missing, neither is hidden.
  if (!panel || !panel->unlockWithVideoButton || !panel->currentRequiredProgressText) return;
  panel->unlockWithVideoButton->gameObject()->SetActive(false);
  panel->currentRequiredProgressText->gameObject()->SetActive(false);
}

// Changes neither selectedIndex nor the button states, which is what lets a locked variant be
// previewed.
void VariantSelectionHandler::ApplyVariantVisually(int index) {
  for (const auto& model : characterCustomization)
    if (model) model->SelectItem(categoryName, index);
}

// Redraws the selection among the unlocked buttons and leaves locked ones alone. It does not set
// selectedIndex, so callers that change the selection set it themselves. If index is locked, no
// button ends up selected.
void VariantSelectionHandler::ApplySelection(int index) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    int at = static_cast<int>(i);
    if (!ValidButton(at) || Locked(at)) continue;
    SetButton(at, at == index ? VariantState_New::Selected : VariantState_New::Unlocked);
  }
}

void VariantSelectionHandler::UnlockVariant(int index, bool save) {
  if (!ValidButton(index)) return;
  // The test keeps an already selected button from dropping back to plain unlocked.
  if (Locked(index)) SetButton(index, VariantState_New::Unlocked);
  if (save) SaveState();
}

void VariantSelectionHandler::LockVariant(int index, bool save) {
  // Variant 0 can't be locked, because it is the fallback when the selected variant is taken away.
  if (index <= 0 || !ValidButton(index)) return;
  // Read before SetButton overwrites the state, since afterwards there is no telling whether this
  // variant was being worn.
  bool wasSelected = buttons[index]->currentState == VariantState_New::Selected;
  SetButton(index, VariantState_New::Locked);
  if (wasSelected) {
    selectedIndex = 0;
    ApplySelection(0);
    ApplyVariantVisually(0);
  }
  if (save) SaveState();
}

void VariantSelectionHandler::UnlockAllVariants(bool save) {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (ValidButton(static_cast<int>(i)) && Locked(static_cast<int>(i))) SetButton(static_cast<int>(i), VariantState_New::Unlocked);
  ApplySelection(selectedIndex);
  if (save) SaveState();
}

// Only locked buttons change, so the current selection survives. The result is always saved,
// unlike UnlockAllVariants, where the caller decides.
void VariantSelectionHandler::OnUnlockAllClicked() {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (ValidButton(static_cast<int>(i)) && Locked(static_cast<int>(i))) SetButton(static_cast<int>(i), VariantState_New::Unlocked);
  SaveState();
  engine::Log::Info("[" + categoryName + "] Unlocked all variants");
  CloseUnlockPopup();
}

// Closing clears the temporary index first, so GetCurrentVisualIndex already agrees with the
// selection that the models are put back to.
void VariantSelectionHandler::OnClosePopupClicked() {
  CloseUnlockPopup();
  RevertToSavedSelection();
}

// Tapping a locked variant leaves selectedIndex untouched, so it still names the variant to return
// to after a preview.
void VariantSelectionHandler::RevertToSavedSelection() {
  ApplySelection(selectedIndex);
  ApplyVariantVisually(selectedIndex);
}

void VariantSelectionHandler::ShowUnlockPopup(int index) {
  // Without a popup the method returns before pendingUnlockIndex is changed.
  if (!unlockPopup) {
    engine::Log::Warning("[" + categoryName + "] Unlock popup is not assigned!");
    return;
  }
  pendingUnlockIndex = index;
  unlockPopup->SetActive(true);
  engine::Log::Info("[{0}] Showing unlock popup for index {1}", categoryName, index);
}

void VariantSelectionHandler::CloseUnlockPopup() {
  if (unlockPopup) unlockPopup->SetActive(false);
  // -1 means nothing is picked. ValidButton rejects it, so a reward handled after this point
  // unlocks nothing. The indexes are cleared even when no popup is assigned.
  tempSelectedIndex = pendingUnlockIndex = -1;
}

// Flags past the row's last button belong to variants it does not show: they are kept.
void VariantSelectionHandler::SaveState() {
  // The values are set here without a flush; OnUnlockCurrentClicked calls Prefs::Save itself after
  // an unlock.
  engine::Prefs::SetInt(SelectedKey(), selectedIndex);
  std::vector<std::string> flags;
  if (engine::Prefs::HasKey(UnlockKey())) flags = VariantSaveSystem::SplitFlags(engine::Prefs::GetString(UnlockKey()));
  // Only grows the list, so flags[i] below is in range and longer lists keep their tail. With
  // three buttons, stored "1,0,0,1" and button 1 newly unlocked, the result is "1,1,0,1".
  if (flags.size() < buttons.size()) flags.resize(buttons.size(), "0");
  for (size_t i = 0; i < buttons.size(); ++i) flags[i] = Locked(static_cast<int>(i)) ? "0" : "1";
  engine::Prefs::SetString(UnlockKey(), VariantSaveSystem::JoinFlags(flags));
}

void VariantSelectionHandler::OnVariantClicked(int index) {
  if (CustomizationUIManager* manager = CustomizationUIManager::Instance.Get()) manager->ZoomIn = true;
  engine::Log::Info("[{0}] Variant clicked: {1}", categoryName, index);
  if (!ValidButton(index)) return;
  // The preview comes before the lock check, so locked and unlocked variants alike appear on the
  // models.
  ApplyVariantVisually(index);
  // Clears the highlight of an earlier locked pick, so at most the button tapped now shows it.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (ValidButton(static_cast<int>(i)) && Locked(static_cast<int>(i))) buttons[i]->SetLockedHighlight(false);
  if (!Locked(index)) {
    SelectVariant(index);
    return;
  }
  buttons[index]->SetLockedHighlight(true);
  // tempSelectedIndex makes GetCurrentVisualIndex report the previewed variant, while
  // pendingUnlockIndex is the one a reward will unlock. selectedIndex stays as it was.
  tempSelectedIndex = pendingUnlockIndex = index;
  if (unlockWithVideoButton) {
    engine::Ref<VariantSelectionHandler> self(this);
    // Each locked tap adds a listener, so the old one has to go first; otherwise a single press
    // would request several ads.
    unlockWithVideoButton->onClick.RemoveAllListeners();
    unlockWithVideoButton->onClick.AddListener([self] {
      if (self) self->WatchGameplayAd();
    });
  }
}

void VariantSelectionHandler::SelectVariant(int index) {
  // A locked variant is refused here, so callers that unlock one must do that before selecting it.
  if (!ValidButton(index) || Locked(index)) return;
  selectedIndex = index;
  tempSelectedIndex = -1;
  ApplySelection(index);
  // Written before LoadAndApplyAllCategories runs below, so a read of these keys there would find
  // the new selection.
  SaveState();
  for (const auto& model : characterCustomization)
    if (model) model->SelectItem(categoryName, index);
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (hub && hub->playerStateManager && hub->playerStateManager->player1Data.PlayerCustomization)
    hub->playerStateManager->player1Data.PlayerCustomization->LoadAndApplyAllCategories();
}

void VariantSelectionHandler::WatchGameplayAd() {
  PlayClickSound();
  AdManager* ads = AdManager::instance.Get();
  if (!ads) return;
  engine::Ref<VariantSelectionHandler> self(this);
  // Copied now because the callback can run after the row is destroyed, when its members can no
  // longer be read.
  std::string id = characterId, category = categoryName;
  int asked = pendingUnlockIndex, count = static_cast<int>(buttons.size());
  ads->LoadRewardedAd(RewardedPlacement::PlayerCustomization, [self, id, category, asked, count] {
    if (self) {
      // A live row takes the full path, which updates its buttons, selection and popup along with
      // the store.
      self->OnUnlockCurrentClicked();
    } else if (asked >= 0 && asked < count) {
      engine::Log::Info("[{0}] The row is gone; storing the unlock of index {1}", category, asked);
      VariantSaveSystem::UnlockVariant(id, category, asked, count);
    }
  });
}

void VariantSelectionHandler::OnUnlockCurrentClicked() {
  int i = pendingUnlockIndex;
  if (ValidButton(i)) {
    // Unlocking has to come before SelectVariant, which ignores locked buttons. The flags are set
    // before the flush, so the flush includes the unlock.
    UnlockVariant(i, true);
    engine::Prefs::Save();
    SelectVariant(i);
    engine::Log::Info("[{0}] Unlocked current variant at index {1}", categoryName, i);
    engine::Log::Info("---- Saved customization keys ----");
    engine::Log::Info("Key: " + SelectedKey() + ", Value: " + StoredOrNA(SelectedKey(), true));
    engine::Log::Info("Key: " + UnlockKey() + ", Value: " + StoredOrNA(UnlockKey(), false));
    VariantSO* variant = GetVariantSO(i);
    CustomizationUIManager* manager = CustomizationUIManager::Instance.Get();
    CharacterCustomizationNew* model = FirstModel();
    if (variant && manager && manager->rewardUnlockedPopup && model) {
      if (manager->TouchControlRig) manager->TouchControlRig->SetActive(false);
      // The callback gets its own copy of the name, so it does not depend on the variant still
      // being loaded when it runs.
      std::string name = variant->Name;
      manager->rewardUnlockedPopup->Show(variant, model->gameObject(), [name] {
        engine::Log::Info(name + " has been added to your collection!");
      });
    }
  }
  // Reached for an invalid index too, so the popup closes and the pending index is cleared either
  // way.
  CloseUnlockPopup();
}

// Looks the variant up in the first model's category. Returns null without a model or category,
// for an index out of range and for an empty slot in the list.
VariantSO* VariantSelectionHandler::GetVariantSO(int index) const {
  CharacterCustomizationNew* model = FirstModel();
  CategorySO* category = model ? model->FindCategory(categoryName) : nullptr;
  if (!category || index < 0 || index >= static_cast<int>(category->variants.size())) return nullptr;
  return category->variants[index].Get();
}

// A selected variant counts as unlocked too.
bool VariantSelectionHandler::IsVariantUnlocked(int index) const { return ValidButton(index) && !Locked(index); }

void VariantSelectionHandler::PlayClickSound() { PlayCustomizationClick(); }

// Returns null, with a warning, both for a key that was never registered and for one whose row is
// gone.
VariantSelectionHandler* VariantSelectionHandler::Find(const std::string& characterId, const std::string& categoryName) {
  std::string key = characterId + "_" + categoryName;
  auto it = handlers.find(key);
  if (it == handlers.end() || !it->second) {
    engine::Log::Warning("No handler found for " + key);
    return nullptr;
  }
  return it->second.Get();
}

// Acts only on a registered row. If Find returns none, nothing is stored, even with save set;
// VariantSaveSystem::UnlockVariant is the way to unlock without a row.
void VariantSelectionHandler::UnlockVariantInCategory(const std::string& characterId, const std::string& categoryName,
                                                      int index, bool save) {
  if (VariantSelectionHandler* row = Find(characterId, categoryName)) row->UnlockVariant(index, save);
}

void VariantSelectionHandler::UnlockAllVariantsInCategory(const std::string& characterId,
                                                          const std::string& categoryName, bool save) {
  if (VariantSelectionHandler* row = Find(characterId, categoryName)) row->UnlockAllVariants(save);
}

void VariantSelectionHandler::LockVariantInCategory(const std::string& characterId, const std::string& categoryName,
                                                    int index, bool save) {
  if (VariantSelectionHandler* row = Find(characterId, categoryName)) row->LockVariant(index, save);
}

void VariantSelectionHandler::Bind(engine::ClassBinder<VariantSelectionHandler>& b) {
  // selectedIndex and the two temporary indexes are not bound; RestoreState sets selectedIndex
  // again on each enable.
  b.Field("categoryName", &VariantSelectionHandler::categoryName)
      .Field("characterId", &VariantSelectionHandler::characterId)
      .Field("buttons", &VariantSelectionHandler::buttons)
      .Field("characterCustomization", &VariantSelectionHandler::characterCustomization)
      .Field("unlockPopup", &VariantSelectionHandler::unlockPopup)
      .Field("unlockCurrentButton", &VariantSelectionHandler::unlockCurrentButton)
      .Field("unlockWithVideoButton", &VariantSelectionHandler::unlockWithVideoButton)
      .Field("unlockAllButton", &VariantSelectionHandler::unlockAllButton)
      .Field("closePopupButton", &VariantSelectionHandler::closePopupButton)
      .Method("RegisterCharacterCustomization", &VariantSelectionHandler::RegisterCharacterCustomization)
      .Method("OnVariantClicked", &VariantSelectionHandler::OnVariantClicked)
      .Method("ShowUnlockPopup", &VariantSelectionHandler::ShowUnlockPopup)
      .Method("OnUnlockCurrentClicked", &VariantSelectionHandler::OnUnlockCurrentClicked)
      .Method("OnUnlockAllClicked", &VariantSelectionHandler::OnUnlockAllClicked)
      .Method("OnClosePopupClicked", &VariantSelectionHandler::OnClosePopupClicked)
      .Method("WatchGameplayAd", &VariantSelectionHandler::WatchGameplayAd)
      .Method("PlayClickSound", &VariantSelectionHandler::PlayClickSound);
}

}  // namespace game
