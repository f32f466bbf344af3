/*
 * Drives a screen of nested tabs and variant buttons and keeps a CharacterState for each entry of
 * `genders`. Start reads the stored states, wires the buttons and then opens the remembered tabs:
 * choosing a character opens its category, which opens a sub-category if there is one, and
 * ApplyRememberedPanel ends the chain in ApplyVariant. Each step writes its choice into the entry
 * of `genderStates` picked by `currentGenderIndex` and stores that entry in Prefs, so the outgoing
 * character has to be saved before the index changes. Opening tabs alters only objects, buttons
 * and records; the model is advanced only from OnVariantClicked.
 */
#include "game/Customization/CharacterCustomizationUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/Shortcuts.h"

namespace game {

namespace {
const char* StateName(VariantState s) {
  switch (s) {
    case VariantState::Locked: return "Locked";
    case VariantState::Unlocked: return "Unlocked";
    case VariantState::Selected: return "Selected";
  }
  // Reached only by a value outside the enum, which a cast or a bound `currentState` could hold.
  return "?";
}
}  // namespace

// ---------------------------------------------------------------- records

void VariantButtonData::SetState(VariantState state) {
  // Exactly one of the three conditions below holds for a valid state, so the previous look is
  // switched off in the same call. Assigning `currentState` directly would leave the old look on
  // screen.
  currentState = state;
  SetActive(lockedState, state == VariantState::Locked);
  SetActive(unlockedState, state == VariantState::Unlocked);
  SetActive(selectedState, state == VariantState::Selected);
}

// Flattens the map in key order, pushing to both lists in each pass so that equal positions belong
// together. For example {"0_-1": 1, "0_-1_1": 0} becomes keys ["0_-1", "0_-1_1"] and values [1,
// 0].
CharacterStateSerializable CharacterStateSerializable::From(const CharacterState& state) {
  CharacterStateSerializable out;
  out.categoryIndex = state.categoryIndex;
  out.subCategoryIndex = state.subCategoryIndex;
  for (const auto& [key, value] : state.variantSelections) {
    out.keys.push_back(key);
    out.values.push_back(value);
  }
  return out;
}

CharacterState CharacterStateSerializable::ToState() const {
  CharacterState state;
  state.categoryIndex = categoryIndex;
  state.subCategoryIndex = subCategoryIndex;
  // Bounding by both sizes keeps an uneven record from reading past the end: 3 keys with 2 values
  // give 2 entries. If a key occurs twice, the later value wins.
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) state.variantSelections[keys[i]] = values[i];
  return state;
}

// ---------------------------------------------------------------- screen

std::string CharacterCustomizationUI::PanelKey(int catIndex, int subIndex) {
  return std::to_string(catIndex) + "_" + std::to_string(subIndex);
}

// Resolves a tab to its panels. A negative `subIndex` means the category's own panels, while an
// index past either list gives null, which callers must check. The pointer leads into
// `categories`, so it must not be kept across a change to that list or its sub-categories.
std::vector<VariantPanelData>* CharacterCustomizationUI::PanelsOf(int catIndex, int subIndex) {
  if (catIndex < 0 || catIndex >= static_cast<int>(categories.size())) return nullptr;
  CategoryData& category = categories[catIndex];
  if (subIndex < 0) return &category.variants;
  if (subIndex >= static_cast<int>(category.subCategories.size())) return nullptr;
  return &category.subCategories[subIndex].variants;
}

// Null until a character has been chosen, as `currentGenderIndex` starts at -1. Otherwise it
// points into `genderStates`, so writes through it change the remembered state at once, though not
// yet the stored one.
CharacterState* CharacterCustomizationUI::CurrentState() {
  if (currentGenderIndex < 0 || currentGenderIndex >= static_cast<int>(genderStates.size())) return nullptr;
  return &genderStates[currentGenderIndex];
}

void CharacterCustomizationUI::StoreCurrentState() {
  if (CharacterState* state = CurrentState()) SaveGenderState(currentGenderIndex, *state);
}

// The order matters: the states must be loaded before a character is opened, because opening one
// writes its state back to Prefs. WireButtons must also come first, since it resets the button
// states that ApplyVariant then adjusts.
void CharacterCustomizationUI::Start() {
  // Sized to match `genders`, because OnGenderSelected checks its index against `genders` but then
  // indexes `genderStates`.
  genderStates.assign(genders.size(), CharacterState{});
  for (size_t i = 0; i < genders.size(); ++i) {
    std::string text = engine::Prefs::GetString(StateKey(static_cast<int>(i)));
    // No stored text leaves the default state: category 0, sub-category -1 and no selections.
    if (text.empty()) continue;
    // Caught inside the loop so that one unreadable record costs only that character its state,
    // and the others still load.
    try {
      if (auto stored = engine::FromJson<CharacterStateSerializable>(text, StateKey(static_cast<int>(i))))
        genderStates[i] = stored->ToState();
    } catch (const engine::JsonError& e) {
      engine::Log::Warning("[CharacterCustomizationUI] {0} is unreadable and ignored: {1}",
                           StateKey(static_cast<int>(i)), e.what());
    }
  }
  WireButtons();
  ResetPanels();
  // The stored index is clamped because `genders` may have become shorter since it was saved.
  // `currentGenderIndex` is still -1 here, so this first call skips saving an outgoing character.
  if (!genders.empty())
    OnGenderSelected(ClampIndex(engine::Prefs::GetInt("CC_Gender", 0), genders.size()));
}

// Adds listeners without removing earlier ones, so it must run once only; a second run would make
// each click act twice.
void CharacterCustomizationUI::WireButtons() {
  // The listeners outlive this function, so they hold `self` and their indices by value. Capturing
  // the loop variables by reference would leave them dangling.
  engine::Ref<CharacterCustomizationUI> self(this);
  for (size_t i = 0; i < genders.size(); ++i)
    if (genders[i].button)
      genders[i].button->onClick.AddListener([self, g = static_cast<int>(i)] {
        if (self) self->OnGenderSelected(g);
      });
  auto wirePanels = [&](std::vector<VariantPanelData>& panels, int cat, int sub) {
    for (size_t p = 0; p < panels.size(); ++p)
      for (size_t b = 0; b < panels[p].buttons.size(); ++b) {
        VariantButtonData& button = panels[p].buttons[b];
        // Sets the starting state of each panel, replacing whatever `currentState` held: the first
        // button Selected, the rest Locked. It comes before the check for a missing button so that
        // such an entry still shows its state.
        button.SetState(b == 0 ? VariantState::Selected : VariantState::Locked);
        if (!button.button) continue;
        button.button->onClick.AddListener([self, cat, sub, p = static_cast<int>(p), b = static_cast<int>(b)] {
          if (self) self->OnVariantClicked(cat, sub, p, b);
        });
      }
  };
  for (size_t c = 0; c < categories.size(); ++c) {
    int cat = static_cast<int>(c);
    if (categories[c].button)
      categories[c].button->onClick.AddListener([self, cat] {
        if (self) self->OnCategorySelected(cat);
      });
    // -1 marks the category's own panels, in the sense PanelsOf and PanelKey give it.
    wirePanels(categories[c].variants, cat, -1);
    for (size_t s = 0; s < categories[c].subCategories.size(); ++s) {
      int sub = static_cast<int>(s);
      if (categories[c].subCategories[s].button)
        categories[c].subCategories[s].button->onClick.AddListener([self, cat, sub] {
          if (self) self->OnSubCategorySelected(cat, sub);
        });
      wirePanels(categories[c].subCategories[s].variants, cat, sub);
    }
  }
}

void CharacterCustomizationUI::ShowPanels(std::vector<VariantPanelData>& panels, bool on) {
  for (VariantPanelData& panel : panels) SetActive(panel.panel, on);
}

// Hides the panels of every category and puts the sub-category tabs back to unselected. Button
// states and remembered selections stay as they are. The category tabs themselves are left to
// OnCategorySelected.
void CharacterCustomizationUI::ResetPanels() {
  for (CategoryData& category : categories) {
    ShowPanels(category.variants, false);
    SetActive(category.subCategoryPanel, false);
    for (SubCategoryData& sub : category.subCategories) {
      ShowPanels(sub.variants, false);
      SetActive(sub.selectedState, false);
      SetActive(sub.unselectedState, true);
    }
  }
}

void CharacterCustomizationUI::SlideTo(float x) {
  if (!VariantParent) return;
  engine::TransformTweens::LocalMoveX(VariantParent->transform(), x, 0.3f).SetEase(engine::Ease::OutQuad);
}

void CharacterCustomizationUI::OnGenderSelected(int index) {
  if (index < 0 || index >= static_cast<int>(genders.size())) {
    engine::Log::Warning("[CharacterCustomizationUI] No character at index {0}.", index);
    return;
  }
  // Must run while `currentGenderIndex` still names the outgoing character; after the assignment
  // below, its open panel would be recorded under the new one.
  if (currentGenderIndex >= 0) SaveCurrentGenderState();
  for (size_t i = 0; i < genders.size(); ++i) {
    bool chosen = static_cast<int>(i) == index;
    SetActive(genders[i].selectedState, chosen);
    SetActive(genders[i].unselectedState, !chosen);
    SetActive(genders[i].genderObject, chosen);
  }
  currentGenderIndex = index;
  if (!categories.empty()) {
    const CharacterState& state = genderStates[index];
    int cat = ClampIndex(state.categoryIndex, categories.size());
    size_t subs = categories[cat].subCategories.size();
    // Worked out before OnCategorySelected, which rewrites `subCategoryIndex` in the very entry
    // `state` refers to. With 3 sub-categories, a stored 5 is out of range here, so the call below
    // ends on sub-category 0.
    bool subInRange = state.subCategoryIndex >= 0 && state.subCategoryIndex < static_cast<int>(subs);
    OnCategorySelected(cat);
    if (subs) OnSubCategorySelected(cat, subInRange ? state.subCategoryIndex : 0);
  }
  // Start reads this key to reopen the same character next time.
  engine::Prefs::SetInt("CC_Gender", index);
  engine::Prefs::Save();
}

void CharacterCustomizationUI::OnCategorySelected(int index) {
  if (index < 0 || index >= static_cast<int>(categories.size())) {
    engine::Log::Warning("[CharacterCustomizationUI] No category at index {0}.", index);
    return;
  }
  currentCategoryIndex = index;
  // Cleared first so that a category without sub-categories is left at -1, the index under which
  // its own panels are found and saved.
  currentSubCategoryIndex = -1;
  CategoryData& chosen = categories[index];
  bool hasSub = !chosen.subCategories.empty();
  SlideTo(hasSub ? kWithSubCategoriesX : kWithoutSubCategoriesX);
  for (size_t i = 0; i < categories.size(); ++i) {
    SetActive(categories[i].selectedState, static_cast<int>(i) == index);
    SetActive(categories[i].unselectedState, static_cast<int>(i) != index);
  }
  // Has to precede the showing below, since it hides the chosen category's panels along with all
  // others.
  ResetPanels();
  CharacterState* state = CurrentState();
  if (state) state->categoryIndex = index;
  if (hasSub) {
    SetActive(chosen.subCategoryPanel, true);
    // The remembered sub-category may come from another category with more tabs, or be -1, so it
    // is clamped to this one's list.
    OnSubCategorySelected(index, ClampIndex(state ? state->subCategoryIndex : 0, chosen.subCategories.size()));
  } else {
    ShowPanels(chosen.variants, true);
    ApplyRememberedPanel(index, -1);
  }
  // Needed even though ApplyVariant also stores: for a category without panels
  // ApplyRememberedPanel returns early, and the new `categoryIndex` would otherwise not be
  // written.
  StoreCurrentState();
}

void CharacterCustomizationUI::OnSubCategorySelected(int catIndex, int subIndex) {
  // The extra test for a negative index is needed because PanelsOf accepts it as the category's
  // own panels, which are no sub-category.
  if (!PanelsOf(catIndex, subIndex) || subIndex < 0) {
    engine::Log::Warning("[CharacterCustomizationUI] No sub-category {0} in category {1}.", subIndex, catIndex);
    return;
  }
  // `currentCategoryIndex` is not set here, so the category must already be open.
  // SaveCurrentGenderState combines the two indices and would otherwise look at another tab's
  // panels.
  currentSubCategoryIndex = subIndex;
  SlideTo(kWithSubCategoriesX);
  std::vector<SubCategoryData>& subs = categories[catIndex].subCategories;
  for (size_t i = 0; i < subs.size(); ++i) {
    bool chosen = static_cast<int>(i) == subIndex;
    SetActive(subs[i].selectedState, chosen);
    SetActive(subs[i].unselectedState, !chosen);
    ShowPanels(subs[i].variants, chosen);
  }
  if (CharacterState* state = CurrentState()) state->subCategoryIndex = subIndex;
  ApplyRememberedPanel(catIndex, subIndex);
  StoreCurrentState();
}

// Looks up the panel stored for this tab, taking panel 0 when none is, and clamps it in case the
// tab now has fewer panels. Using find avoids adding an entry just by looking.
void CharacterCustomizationUI::ApplyRememberedPanel(int catIndex, int subIndex) {
  std::vector<VariantPanelData>* panels = PanelsOf(catIndex, subIndex);
  if (!panels || panels->empty()) return;
  CharacterState* state = CurrentState();
  int remembered = 0;
  if (state)
    if (auto it = state->variantSelections.find(PanelKey(catIndex, subIndex)); it != state->variantSelections.end())
      remembered = it->second;
  ApplyVariant(catIndex, subIndex, ClampIndex(remembered, panels->size()), 0);
}

// Marks one button of a panel as Selected and records it; the model is not touched. The target is
// selected even if it was Locked, and `buttonIndex` is not range-checked, so callers must do both
// checks, as OnVariantClicked does.
void CharacterCustomizationUI::ApplyVariant(int catIndex, int subIndex, int panelIndex, int buttonIndex) {
  std::vector<VariantPanelData>* panels = PanelsOf(catIndex, subIndex);
  if (!panels || panelIndex < 0 || panelIndex >= static_cast<int>(panels->size())) return;
  std::vector<VariantButtonData>& buttons = (*panels)[panelIndex].buttons;
  if (buttons.empty()) return;
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Locked buttons keep their state while a former selection falls back to Unlocked. With
    // [Selected, Unlocked, Locked] and `buttonIndex` 1 the result is [Unlocked, Selected, Locked].
    if (static_cast<int>(i) == buttonIndex) buttons[i].SetState(VariantState::Selected);
    else if (buttons[i].currentState != VariantState::Locked) buttons[i].SetState(VariantState::Unlocked);
  }
  if (CharacterState* state = CurrentState())
    state->variantSelections[PanelKey(catIndex, subIndex) + "_" + std::to_string(panelIndex)] = buttonIndex;
  StoreCurrentState();
}

// Checks panel list, panel, button list and button in that order, because each lookup relies on
// the one before. Every early return leaves model, buttons and records unchanged.
void CharacterCustomizationUI::OnVariantClicked(int catIndex, int subIndex, int panelIndex, int buttonIndex) {
  engine::Log::Info("[OnVariantClicked] Called with -> Category: {0}, SubCategory: {1}, Variant: {2}, Button: {3}",
                    catIndex, subIndex, panelIndex, buttonIndex);
  std::vector<VariantPanelData>* panels = PanelsOf(catIndex, subIndex);
  if (!panels || panels->empty()) {
    engine::Log::Warning("[OnVariantClicked] No variants found for Category: {0}, SubCategory: {1}", catIndex,
                         subIndex);
    return;
  }
  if (panelIndex < 0 || panelIndex >= static_cast<int>(panels->size())) {
    engine::Log::Warning("[OnVariantClicked] Invalid variantIndex: {0}, Available Variants: {0}", panelIndex);
    return;
  }
  std::vector<VariantButtonData>& buttons = (*panels)[panelIndex].buttons;
  if (buttons.empty()) {
    engine::Log::Warning("[OnVariantClicked] Variant panel has no buttons -> VariantIndex: {0}", panelIndex);
    return;
  }
  if (buttonIndex < 0 || buttonIndex >= static_cast<int>(buttons.size())) {
    engine::Log::Warning("[OnVariantClicked] Invalid buttonIndex: {0}, Available Buttons: {0}", buttonIndex);
    return;
  }
  VariantState state = buttons[buttonIndex].currentState;
  engine::Log::Info("[OnVariantClicked] Found Button -> State: {0}, Variant: {0}, Button: {1}", StateName(state),
                    panelIndex);
  // Only Locked stops the click, so clicking the button already Selected goes on to advance the
  // model as well.
  if (state == VariantState::Locked) {
    engine::Log::Info("[OnVariantClicked] Button is LOCKED -> Variant {0}, Button {1}", panelIndex, buttonIndex);
    return;
  }
  engine::Log::Info("[OnVariantClicked] Applying Variant -> Category: {0}, SubCategory: {1}, Variant: {2}, Button: {3}",
                    catIndex, subIndex, panelIndex, buttonIndex);
  // Without a model this only logs a warning and returns, so the button selection below is still
  // updated and stored.
  ApplyCharacterCustomization(catIndex, subIndex);
  ApplyVariant(catIndex, subIndex, panelIndex, buttonIndex);
}

// Passes only a name to NextItem: the sub-category's when the index is valid, otherwise the
// category's, as with -1. The `Name` values set on this screen therefore decide which category of
// the model moves on.
void CharacterCustomizationUI::ApplyCharacterCustomization(int catIndex, int subIndex) {
  if (!characterCustomization) {
    engine::Log::Warning("[ApplyCharacterCustomization] CharacterCustomizationNew reference is missing!");
    return;
  }
  if (catIndex < 0 || catIndex >= static_cast<int>(categories.size())) return;
  const CategoryData& category = categories[catIndex];
  bool validSub = subIndex >= 0 && subIndex < static_cast<int>(category.subCategories.size());
  std::string name = validSub ? category.subCategories[subIndex].Name : category.Name;
  engine::Log::Info("[ApplyCharacterCustomization] Calling NextItem for category: " + name);
  characterCustomization->NextItem(name);
}

// Records which panel of the open tab is in use by taking the first one that holds a Selected
// button. Before any category was opened PanelsOf returns null, and the state is stored without a
// new panel entry.
void CharacterCustomizationUI::SaveCurrentGenderState() {
  CharacterState* state = CurrentState();
  std::vector<VariantPanelData>* panels = PanelsOf(currentCategoryIndex, currentSubCategoryIndex);
  if (!state) return;
  if (panels)
    for (size_t p = 0; p < panels->size(); ++p) {
      const auto& buttons = (*panels)[p].buttons;
      if (std::any_of(buttons.begin(), buttons.end(),
                      [](const VariantButtonData& b) { return b.currentState == VariantState::Selected; })) {
        state->variantSelections[PanelKey(currentCategoryIndex, currentSubCategoryIndex)] = static_cast<int>(p);
        break;
      }
    }
  StoreCurrentState();
}

// Writes one character's whole state, replacing its earlier record. The index is checked because
// it becomes part of the Prefs key.
void CharacterCustomizationUI::SaveGenderState(int index, const CharacterState& state) {
  if (index < 0 || index >= static_cast<int>(genders.size())) return;
  engine::Prefs::SetString(StateKey(index), engine::ToJson(CharacterStateSerializable::From(state)));
  engine::Prefs::Save();
}

// Writes every character's state, including those not opened, which get their loaded or default
// values. Before Start the list is empty and nothing is overwritten.
void CharacterCustomizationUI::OnDisable() {
  for (size_t i = 0; i < genderStates.size(); ++i) SaveGenderState(static_cast<int>(i), genderStates[i]);
  engine::Prefs::Save();
}

// ---------------------------------------------------------------- bindings

void GenderSelectionData::Bind(engine::ClassBinder<GenderSelectionData>& b) {
  b.Field("Name", &GenderSelectionData::Name)
      .Field("button", &GenderSelectionData::button)
      .Field("selectedState", &GenderSelectionData::selectedState)
      .Field("unselectedState", &GenderSelectionData::unselectedState)
      .Field("genderObject", &GenderSelectionData::genderObject);
}

void VariantButtonData::Bind(engine::ClassBinder<VariantButtonData>& b) {
  b.Field("button", &VariantButtonData::button)
      .Field("lockedState", &VariantButtonData::lockedState)
      .Field("unlockedState", &VariantButtonData::unlockedState)
      .Field("selectedState", &VariantButtonData::selectedState)
      .Field("currentState", &VariantButtonData::currentState);
}

void VariantPanelData::Bind(engine::ClassBinder<VariantPanelData>& b) {
  b.Field("panel", &VariantPanelData::panel).Field("buttons", &VariantPanelData::buttons);
}

void SubCategoryData::Bind(engine::ClassBinder<SubCategoryData>& b) {
  b.Field("Name", &SubCategoryData::Name)
      .Field("button", &SubCategoryData::button)
      .Field("selectedState", &SubCategoryData::selectedState)
      .Field("unselectedState", &SubCategoryData::unselectedState)
      .Field("variants", &SubCategoryData::variants);
}

void CategoryData::Bind(engine::ClassBinder<CategoryData>& b) {
  b.Field("Name", &CategoryData::Name)
      .Field("button", &CategoryData::button)
      .Field("selectedState", &CategoryData::selectedState)
      .Field("unselectedState", &CategoryData::unselectedState)
      .Field("subCategoryPanel", &CategoryData::subCategoryPanel)
      .Field("variants", &CategoryData::variants)
      .Field("subCategories", &CategoryData::subCategories);
}

// These are the fields of the record kept in Prefs. `keys` and `values` need each other: ToState
// pairs up to the shorter list, so with one of them absent no selection would come back.
void CharacterStateSerializable::Bind(engine::ClassBinder<CharacterStateSerializable>& b) {
  b.Field("categoryIndex", &CharacterStateSerializable::categoryIndex)
      .Field("subCategoryIndex", &CharacterStateSerializable::subCategoryIndex)
      .Field("keys", &CharacterStateSerializable::keys)
      .Field("values", &CharacterStateSerializable::values);
}

void CharacterCustomizationUI::Bind(engine::ClassBinder<CharacterCustomizationUI>& b) {
  b.Field("VariantParent", &CharacterCustomizationUI::VariantParent)
      .Field("characterCustomization", &CharacterCustomizationUI::characterCustomization)
      .Field("genders", &CharacterCustomizationUI::genders)
      .Field("categories", &CharacterCustomizationUI::categories)
      .Method("OnGenderSelected", &CharacterCustomizationUI::OnGenderSelected)
      .Method("OnCategorySelected", &CharacterCustomizationUI::OnCategorySelected);
}

}  // namespace game
