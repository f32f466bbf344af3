/*
 * Holds the tab menu as a tree of plain records, exposed through their Bind functions, and the
 * script that works on it. Positions in the vectors identify the tabs: a button passes its own
 * position, the selection methods compare it with each entry, and the saved state consists of two
 * such numbers. Reordering the categories therefore changes what a saved position points to. The
 * Name fields play no part in the selection.
 */
#pragma once
// One character's category tabs in the customization screen, with their sub-category strips and
// the panels of variant rows they show. The open tabs are remembered under "CC_State_<id>" while
// the screen's scene is loaded (deleted with the panel). One sub-category position serves every
// category: another category opens on the same position, clamped to its own strip.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"

namespace game {

struct SubCategoryData_New {
  std::string Name;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> selectedState;
  engine::Ref<engine::GameObject> unselectedState;
  engine::Ref<engine::GameObject> variantPanel;

  static void Bind(engine::ClassBinder<SubCategoryData_New>& b) {
    b.Field("Name", &SubCategoryData_New::Name)
        .Field("button", &SubCategoryData_New::button)
        .Field("selectedState", &SubCategoryData_New::selectedState)
        .Field("unselectedState", &SubCategoryData_New::unselectedState)
        .Field("variantPanel", &SubCategoryData_New::variantPanel);
  }
};

// A category has one of two layouts. With subCategories filled it opens subCategoryPanel and the
// chosen sub-category's own variantPanel; with the list empty it opens its variantPanel directly.
struct CategoryData_New {
  std::string Name;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> selectedState;
  engine::Ref<engine::GameObject> unselectedState;
  engine::Ref<engine::GameObject> subCategoryPanel;
  engine::Ref<engine::GameObject> variantPanel;
  std::vector<SubCategoryData_New> subCategories;

  static void Bind(engine::ClassBinder<CategoryData_New>& b) {
    b.Field("Name", &CategoryData_New::Name)
        .Field("button", &CategoryData_New::button)
        .Field("selectedState", &CategoryData_New::selectedState)
        .Field("unselectedState", &CategoryData_New::unselectedState)
        .Field("subCategoryPanel", &CategoryData_New::subCategoryPanel)
        .Field("variantPanel", &CategoryData_New::variantPanel)
        .Field("subCategories", &CategoryData_New::subCategories);
  }
};

struct CharacterState_New {
  int categoryIndex = 0;
  // Stays -1 until a sub-category is first opened; OnCategorySelected clamps it before use.
  int subCategoryIndex = -1;

  static void Bind(engine::ClassBinder<CharacterState_New>& b) {
    b.Field("categoryIndex", &CharacterState_New::categoryIndex)
        .Field("subCategoryIndex", &CharacterState_New::subCategoryIndex);
  }
};

class CharacterUIHandler : public engine::Script {
 public:
  // Local x targets for VariantParent: -60 while a sub-category strip is open, -230 for a category
  // without one, a slide of 170 units.
  static constexpr float kWithSubCategoriesX = -60.f;
  static constexpr float kWithoutSubCategoriesX = -230.f;

  std::string characterId = "Male";
  engine::Ref<engine::GameObject> VariantParent;
  std::vector<CategoryData_New> categories;
  // Unlike state, these two are not saved; -1 means nothing is selected.
  int currentCategoryIndex = -1;
  int currentSubCategoryIndex = -1;
  CharacterState_New state;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void TryLoadState();
  void WireCategoryButtons();
  void ResetPanels();
  void OnCategorySelected(int index);
  void OnSubCategorySelected(int catIndex, int subIndex);
  void SaveState(const CharacterState_New& toSave);
  void PlayClickSound();
  // The id "Male" gives CC_State_Male. Handlers with the same id would share one saved position,
  // so each character needs its own.
  std::string StateKey() const { return "CC_State_" + characterId; }

  static void Bind(engine::ClassBinder<CharacterUIHandler>& b);

 private:
  void SlideTo(float x);
  // Set by the first WireCategoryButtons call and not cleared, so buttons added to categories
  // later get no listener.
  bool wired_ = false;
};

}  // namespace game
