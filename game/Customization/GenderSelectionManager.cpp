/*
 * Start restores the stored choice and wires one button per entry; each press goes through
 * SetGender, which stores the index and refreshes the whole list.
 */
#include "game/Customization/GenderSelectionManager.h"

#include "engine/device/Prefs.h"
#include "engine/input/Cursor.h"

namespace game {

void GenderSelectionManager::Start() {
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  engine::Cursor::SetVisible(true);
  // With nothing stored yet, entry 0 is chosen, and SetGender writes that default back.
  SetGender(engine::Prefs::GetInt(kKey, 0));
  engine::Ref<GenderSelectionManager> self(this);
  for (size_t i = 0; i < genders.size(); ++i)
    if (genders[i].button)
      genders[i].button->onClick.AddListener([self, index = static_cast<int>(i)] {
        if (self) self->SetGender(index);
      });
}

void GenderSelectionManager::OnDestroy() {
  for (const GenderData& entry : genders)
    if (entry.button) entry.button->onClick.RemoveAllListeners();
}

void GenderSelectionManager::SetGender(int index) {
  engine::Prefs::SetInt(kKey, index);
  engine::Prefs::Save();
  for (size_t i = 0; i < genders.size(); ++i) {
    // With three entries and index 1, entries 0 and 2 show their unselected look.
    bool chosen = static_cast<int>(i) == index;
    const GenderData& entry = genders[i];
    if (entry.genderObject) entry.genderObject->SetActive(chosen);
    if (entry.genderUIPanel) entry.genderUIPanel->SetActive(chosen);
    if (entry.selectedState) entry.selectedState->SetActive(chosen);
    if (entry.unselectedState) entry.unselectedState->SetActive(!chosen);
  }
}

}  // namespace game
