/*
 * Frees the mouse cursor, wires one button per character and opens the screen on one of them.
 * Start takes a one-time override if there is one, otherwise the saved index, and passes it to
 * OnGenderSelected, the same path a button click takes. That method toggles each entry's objects,
 * saves the index and updates the customization manager, whose reference thus follows the visible
 * character.
 */
#include "game/Customization/CharacterSelectionUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "engine/input/Cursor.h"
#include "game/Customization/CustomizationSound.h"
#include "game/Customization/CustomizationUIManager.h"

namespace game {

void CharacterSelectionUI::Awake() {
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  engine::Cursor::SetVisible(true);
}

void CharacterSelectionUI::Start() {
  for (size_t i = 0; i < Genders.size(); ++i) {
    if (!Genders[i].button) continue;
    // Copied on each pass, so a listener keeps its own entry's position even when entries without
    // a button are skipped.
    int index = static_cast<int>(i);
    engine::Ref<CharacterSelectionUI> self(this);
    Genders[i].button->onClick.AddListener([self, index] {
      if (!self) return;
      self->OnGenderSelected(index);
      self->PlayClickSound();
    });
  }
  int index = 0;
  if (engine::Prefs::HasKey(kOverrideKey)) {
    index = engine::Prefs::GetInt(kOverrideKey);
    engine::Log::Info("[CharacterSelectionUI] Using gender override index: {0}", index);
    // The override counts once; if the key stayed, the next Start would take it again.
    engine::Prefs::DeleteKey(kOverrideKey);
  } else {
    index = engine::Prefs::GetInt(kGenderKey, 0);
    engine::Log::Info("[CharacterSelectionUI] Restoring saved gender index: {0}", index);
  }
  // std::clamp needs a low bound no greater than the high one. With no entries the range would be
  // 0 to -1, so this return has to come first.
  if (Genders.empty()) {
    engine::Log::Warning("[CharacterSelectionUI] No characters to pick from.");
    return;
  }
  // A stale index still lands on an entry: with two characters, 5 opens 1 and -3 opens 0.
  OnGenderSelected(std::clamp(index, 0, static_cast<int>(Genders.size()) - 1));
}

void CharacterSelectionUI::OnGenderSelected(int index) {
  currentGenderIndex = index;
  for (size_t i = 0; i < Genders.size(); ++i) {
    bool chosen = static_cast<int>(i) == index;
    const GenderSelectionDataNew& entry = Genders[i];
    if (entry.Selected_State) entry.Selected_State->SetActive(chosen);
    if (entry.Unselected_State) entry.Unselected_State->SetActive(!chosen);
    if (entry.CharacterUI) entry.CharacterUI->SetActive(chosen);
    if (entry.GenderObject) entry.GenderObject->SetActive(chosen);
  }
  engine::Prefs::SetInt(kGenderKey, index);
  engine::Prefs::Save();
  engine::Log::Info("[CharacterSelectionUI] Saved current gender index: {0}", index);
  SetCustomizationUI(index);
}

void CharacterSelectionUI::SetCustomizationUI(int index) {
  CustomizationUIManager* manager = CustomizationUIManager::Instance.Get();
  if (!manager) return;
  // On a bad index or a missing model the manager keeps the customization it had.
  if (index < 0 || index >= static_cast<int>(Genders.size()) || !Genders[index].GenderObject) {
    engine::Log::Warning("[CharacterSelectionUI] No preview model at index {0}.", index);
    return;
  }
  manager->customization = Genders[index].GenderObject->GetComponentInChildren<CharacterCustomizationNew>(true);
}

void CharacterSelectionUI::OnDestroy() {
  if (!engine::Prefs::HasKey(kGenderKey)) return;
  engine::Prefs::DeleteKey(kGenderKey);
  engine::Prefs::Save();
}

void CharacterSelectionUI::PlayClickSound() { PlayCustomizationClick(); }

void CharacterSelectionUI::Bind(engine::ClassBinder<CharacterSelectionUI>& b) {
  b.Field("Genders", &CharacterSelectionUI::Genders)
      .Method("OnGenderSelected", &CharacterSelectionUI::OnGenderSelected)
      .Method("PlayClickSound", &CharacterSelectionUI::PlayClickSound);
}

}  // namespace game
