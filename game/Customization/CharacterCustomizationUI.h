#pragma once
// The earlier customization screen: character tabs, category tabs with optional sub-category
// tabs, and panels of variant buttons; the open tabs and chosen buttons are remembered per
// character under "CC_GenderState_<index>". A click on an unlocked button advances one model to
// the next variant of the category, whichever button it was.
//
// Selection keys: "<category>_<sub>" (sub -1 for none) holds the open panel of a tab, and
// "<category>_<sub>_<panel>" the selected button of that panel.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "game/Customization/CharacterCustomizationNew.h"

namespace game {

enum class VariantState { Locked = 0, Unlocked = 1, Selected = 2 };

struct GenderSelectionData {
  std::string Name;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> selectedState;
  engine::Ref<engine::GameObject> unselectedState;
  engine::Ref<engine::GameObject> genderObject;
  static void Bind(engine::ClassBinder<GenderSelectionData>& b);
};

struct VariantButtonData {
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> lockedState;
  engine::Ref<engine::GameObject> unlockedState;
  engine::Ref<engine::GameObject> selectedState;
  VariantState currentState = VariantState::Locked;
  void SetState(VariantState state);
  static void Bind(engine::ClassBinder<VariantButtonData>& b);
};

struct VariantPanelData {
  engine::Ref<engine::GameObject> panel;
  std::vector<VariantButtonData> buttons;
  static void Bind(engine::ClassBinder<VariantPanelData>& b);
};

struct SubCategoryData {
  std::string Name;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> selectedState;
  engine::Ref<engine::GameObject> unselectedState;
  std::vector<VariantPanelData> variants;
  static void Bind(engine::ClassBinder<SubCategoryData>& b);
};

struct CategoryData {
  std::string Name;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> selectedState;
  engine::Ref<engine::GameObject> unselectedState;
  engine::Ref<engine::GameObject> subCategoryPanel;
  std::vector<VariantPanelData> variants;
  std::vector<SubCategoryData> subCategories;
  static void Bind(engine::ClassBinder<CategoryData>& b);
};

struct CharacterState {
  int categoryIndex = 0;
  int subCategoryIndex = -1;
  std::map<std::string, int> variantSelections;
};

// The stored form of a CharacterState: the map as two parallel lists.
struct CharacterStateSerializable {
  int categoryIndex = 0;
  int subCategoryIndex = -1;
  std::vector<std::string> keys;
  std::vector<int> values;
  static CharacterStateSerializable From(const CharacterState& state);
  CharacterState ToState() const;  // pairs up to the shorter list
  static void Bind(engine::ClassBinder<CharacterStateSerializable>& b);
};

class CharacterCustomizationUI : public engine::Script {
 public:
  static constexpr float kWithSubCategoriesX = 0.f;
  static constexpr float kWithoutSubCategoriesX = -159.17f;

  engine::Ref<engine::GameObject> VariantParent;
  engine::Ref<CharacterCustomizationNew> characterCustomization;
  std::vector<GenderSelectionData> genders;
  std::vector<CategoryData> categories;
  int currentGenderIndex = -1;
  int currentCategoryIndex = -1;
  int currentSubCategoryIndex = -1;
  std::vector<CharacterState> genderStates;

  void Start() override;
  void OnDisable() override;

  void OnGenderSelected(int index);
  void OnCategorySelected(int index);
  void OnSubCategorySelected(int catIndex, int subIndex);
  void ApplyVariant(int catIndex, int subIndex, int panelIndex, int buttonIndex);
  void OnVariantClicked(int catIndex, int subIndex, int panelIndex, int buttonIndex);
  void ApplyCharacterCustomization(int catIndex, int subIndex);
  void ResetPanels();
  void SaveCurrentGenderState();
  void SaveGenderState(int index, const CharacterState& state);

  static std::string PanelKey(int catIndex, int subIndex);
  static std::string StateKey(int genderIndex) { return "CC_GenderState_" + std::to_string(genderIndex); }

  static void Bind(engine::ClassBinder<CharacterCustomizationUI>& b);

 private:
  std::vector<VariantPanelData>* PanelsOf(int catIndex, int subIndex);
  CharacterState* CurrentState();
  void StoreCurrentState();
  void SlideTo(float x);
  void ShowPanels(std::vector<VariantPanelData>& panels, bool on);
  void OpenSubCategory(int catIndex, int subIndex);
  void ApplyRememberedPanel(int catIndex, int subIndex);
  void WireButtons();
};

}  // namespace game
