/*
 * Switches between a male and a female character by turning two groups of objects on and off.
 * Start reads the stored index and only displays it, while a button click goes through
 * SelectCharacter, which records the index, saves it to the preferences and then displays it. Both
 * paths end in UpdateSelection, so the character, its UI root, the tab looks and the buttons
 * change together.
 */
#include "game/Customization/CharacterSelectionManager.h"

#include "engine/device/Prefs.h"

namespace game {

void CharacterSelectionManager::Start() {
  selectedCharacter = engine::Prefs::GetInt(kKey, 1);
  UpdateSelection(selectedCharacter);
  // Each listener holds a Ref and tests it at click time, so a click does nothing once the
  // component can no longer be reached.
  engine::Ref<CharacterSelectionManager> self(this);
  if (maleButton) maleButton->onClick.AddListener([self] {
      if (self) self->SelectCharacter(0);
    });
  if (femaleButton) femaleButton->onClick.AddListener([self] {
      if (self) self->SelectCharacter(1);
    });
}

void CharacterSelectionManager::SelectCharacter(int index) {
  selectedCharacter = index;
  engine::Prefs::SetInt(kKey, index);
  engine::Prefs::Save();
  UpdateSelection(index);
}

void CharacterSelectionManager::UpdateSelection(int index) {
  // Index 0 is male and any other value counts as female, so a stored 7 shows the female.
  bool male = index == 0;
  for (const auto& [object, shown] : {std::pair{&maleCharacter, male}, std::pair{&maleUIRoot, male},
                                      std::pair{&maleSelectedState, male}, std::pair{&femaleUnselectedState, male},
                                      std::pair{&femaleCharacter, !male}, std::pair{&femaleUIRoot, !male},
                                      std::pair{&femaleSelectedState, !male}, std::pair{&maleUnselectedState, !male}})
    if (*object) (*object)->SetActive(shown);
  // The shown character's own button is disabled: with index 0 only the female button can be
  // clicked.
  if (maleButton) maleButton->SetInteractable(!male);
  if (femaleButton) femaleButton->SetInteractable(male);
}

void CharacterSelectionManager::Bind(engine::ClassBinder<CharacterSelectionManager>& b) {
  b.Field("maleCharacter", &CharacterSelectionManager::maleCharacter)
      .Field("femaleCharacter", &CharacterSelectionManager::femaleCharacter)
      .Field("maleUIRoot", &CharacterSelectionManager::maleUIRoot)
      .Field("femaleUIRoot", &CharacterSelectionManager::femaleUIRoot)
      .Field("maleButton", &CharacterSelectionManager::maleButton)
      .Field("femaleButton", &CharacterSelectionManager::femaleButton)
      .Field("maleSelectedState", &CharacterSelectionManager::maleSelectedState)
      .Field("maleUnselectedState", &CharacterSelectionManager::maleUnselectedState)
      .Field("femaleSelectedState", &CharacterSelectionManager::femaleSelectedState)
      .Field("femaleUnselectedState", &CharacterSelectionManager::femaleUnselectedState)
      .Field("selectedCharacter", &CharacterSelectionManager::selectedCharacter)
      .Method("SelectCharacter", &CharacterSelectionManager::SelectCharacter);
}

}  // namespace game
