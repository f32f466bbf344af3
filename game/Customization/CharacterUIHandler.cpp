/*
 * Drives a two-level tab menu: a category, then for some categories a sub-category, with the
 * matching variant panel shown. Enabling the component restores the saved position, connects the
 * buttons, closes the panels and opens the saved category; later clicks enter through the same
 * selection methods. Those methods redraw the tabs and store the position in the preferences as
 * JSON. Disabling flushes the preferences and destroying removes the entry, so the position
 * outlasts hiding the panel but not its destruction.
 */
#include "game/Customization/CharacterUIHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/tween/TransformTweens.h"
#include "game/Customization/CustomizationSound.h"
#include "game/Customization/CustomizationUIManager.h"
#include "game/Gameplay/Shortcuts.h"

namespace game {

namespace {
}  // namespace

void CharacterUIHandler::OnEnable() {
  // Loading has to come first: OnCategorySelected overwrites the state and stores it, which would
  // replace the remembered position with the defaults.
  TryLoadState();
  WireCategoryButtons();
  ResetPanels();
  OnCategorySelected(ClampIndex(state.categoryIndex, categories.size()));
  if (CustomizationUIManager* manager = CustomizationUIManager::Instance.Get()) manager->ZoomIn = false;
}

void CharacterUIHandler::OnDisable() {
  SaveState(state);
  engine::Prefs::Save();
}

void CharacterUIHandler::OnDestroy() {
  if (!engine::Prefs::HasKey(StateKey())) return;
  engine::Prefs::DeleteKey(StateKey());
  engine::Prefs::Save();
}

void CharacterUIHandler::TryLoadState() {
  std::string text = engine::Prefs::GetString(StateKey());
  if (text.empty()) return;
  // A parse that yields nothing or throws leaves the state as it was, so the panel still opens, on
  // category 0 if nothing was loaded or chosen before.
  try {
    if (auto loaded = engine::FromJson<CharacterState_New>(text, StateKey())) state = *loaded;
  } catch (const engine::JsonError& e) {
    engine::Log::Warning("[CharacterUIHandler] {0} is unreadable and ignored: {1}", StateKey(), e.what());
  }
}

void CharacterUIHandler::WireCategoryButtons() {
  // OnEnable runs on each activation. Without this flag every reopening would add another set of
  // listeners, and one click would be handled several times.
  if (wired_) return;
  wired_ = true;
  engine::Ref<CharacterUIHandler> self(this);
  for (size_t i = 0; i < categories.size(); ++i) {
    int cat = static_cast<int>(i);
    if (categories[i].button)
      categories[i].button->onClick.AddListener([self, cat] {
        if (self) self->OnCategorySelected(cat);
      });
    for (size_t j = 0; j < categories[i].subCategories.size(); ++j) {
      int sub = static_cast<int>(j);
      if (categories[i].subCategories[j].button)
        categories[i].subCategories[j].button->onClick.AddListener([self, cat, sub] {
          if (self) self->OnSubCategorySelected(cat, sub);
        });
    }
  }
}

void CharacterUIHandler::ResetPanels() {
  for (const CategoryData_New& category : categories) {
    SetActive(category.variantPanel, false);
    SetActive(category.subCategoryPanel, false);
    for (const SubCategoryData_New& sub : category.subCategories) {
      SetActive(sub.selectedState, false);
      SetActive(sub.unselectedState, true);
      SetActive(sub.variantPanel, false);
    }
  }
}

void CharacterUIHandler::SlideTo(float x) {
  if (!VariantParent) return;
  engine::TransformTweens::LocalMoveX(VariantParent->transform(), x, 0.3f).SetEase(engine::Ease::OutQuad);
}

void CharacterUIHandler::OnCategorySelected(int index) {
  CustomizationUIManager* manager = CustomizationUIManager::Instance.Get();
  // The camera is reset before the range check, so a rejected index resets it as well.
  if (manager && manager->RotationCamera) manager->RotationCamera->ResetCamera();
  if (index < 0 || index >= static_cast<int>(categories.size())) {
    engine::Log::Warning("[CharacterUIHandler] {0}: no category at index {1}.", characterId, index);
    return;
  }
  currentCategoryIndex = index;
  // Stays -1 for a category without a strip; otherwise OnSubCategorySelected fills it in below.
  currentSubCategoryIndex = -1;
  bool hasSub = !categories[index].subCategories.empty();
  SlideTo(hasSub ? kWithSubCategoriesX : kWithoutSubCategoriesX);
  for (size_t i = 0; i < categories.size(); ++i) {
    const CategoryData_New& category = categories[i];
    SetActive(category.selectedState, static_cast<int>(i) == index);
    SetActive(category.unselectedState, static_cast<int>(i) != index);
    SetActive(category.subCategoryPanel, false);
    SetActive(category.variantPanel, false);
    for (const SubCategoryData_New& sub : category.subCategories) {
      SetActive(sub.selectedState, false);
      SetActive(sub.unselectedState, true);
      SetActive(sub.variantPanel, false);
    }
  }
  const CategoryData_New& chosen = categories[index];
  state.categoryIndex = index;
  if (hasSub) {
    SetActive(chosen.subCategoryPanel, true);
    // The remembered position carries across categories: going from position 3 to a strip of two
    // opens its last tab, 1, and stores 1, so returning to the longer strip also opens 1. A
    // category without a strip leaves the position untouched.
    OnSubCategorySelected(index, ClampIndex(state.subCategoryIndex, chosen.subCategories.size()));
  } else {
    SetActive(chosen.variantPanel, true);
  }
  SaveState(state);
}

void CharacterUIHandler::OnSubCategorySelected(int catIndex, int subIndex) {
  if (catIndex < 0 || catIndex >= static_cast<int>(categories.size())) {
    engine::Log::Warning("[CharacterUIHandler] {0}: no category at index {1}.", characterId, catIndex);
    return;
  }
  currentSubCategoryIndex = subIndex;
  SlideTo(kWithSubCategoriesX);
  const std::vector<SubCategoryData_New>& subs = categories[catIndex].subCategories;
  for (size_t i = 0; i < subs.size(); ++i) {
    bool chosen = static_cast<int>(i) == subIndex;
    SetActive(subs[i].selectedState, chosen);
    SetActive(subs[i].unselectedState, !chosen);
    SetActive(subs[i].variantPanel, chosen);
    // Only an index found in the strip is remembered: 5 in a strip of three unselects all its tabs
    // and keeps the stored position.
    if (chosen) state.subCategoryIndex = subIndex;
  }
  SaveState(state);
}

void CharacterUIHandler::SaveState(const CharacterState_New& toSave) {
  // Sets the value without calling Prefs::Save; OnDisable does that once for all the tab changes
  // made while the panel was open.
  engine::Prefs::SetString(StateKey(), engine::ToJson(toSave));
}

void CharacterUIHandler::PlayClickSound() { PlayCustomizationClick(); }

void CharacterUIHandler::Bind(engine::ClassBinder<CharacterUIHandler>& b) {
  b.Field("characterId", &CharacterUIHandler::characterId)
      .Field("VariantParent", &CharacterUIHandler::VariantParent)
      .Field("categories", &CharacterUIHandler::categories)
      .Method("OnCategorySelected", &CharacterUIHandler::OnCategorySelected)
      .Method("PlayClickSound", &CharacterUIHandler::PlayClickSound);
}

}  // namespace game
