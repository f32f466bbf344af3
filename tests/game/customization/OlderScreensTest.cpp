// The earlier customization screen and the earlier selection managers.
#include <gtest/gtest.h>

#include "engine/device/Prefs.h"
#include "engine/ui/Button.h"
#include "game/Customization/CharacterCustomizationManager.h"
#include "game/Customization/CharacterCustomizationUI.h"
#include "game/Customization/CharacterSelectionManager.h"
#include "game/Customization/GenderSelectionManager.h"
#include "tests/game/customization/CustomizationWorld.h"

namespace customization_test {
namespace {

using engine::Prefs;
using game::VariantState;

// ---------------------------------------------------------------- older screen

class OlderScreen : public CustomizationWorld {
 protected:
  // The model has three shirts in the order A, B, C, so the mesh it wears tells how many steps it
  // has advanced.
  OlderScreen() {
    shirts = Category("Shirts", {Variant(1, "Shirt_A"), Variant(2, "Shirt_B"), Variant(3, "Shirt_C")});
    model = Model("Female", {shirts});
  }

  // Makes one panel whose buttons each have their own locked, unlocked and selected objects, so
  // the state of one button cannot show on another.
  game::VariantPanelData Panel(const std::string& name, int buttons) {
    game::VariantPanelData p;
    p.panel = Create(name);
    for (int i = 0; i < buttons; ++i) {
      game::VariantButtonData b;
      auto* go = Create(name + "Button" + std::to_string(i));
      b.button = go->AddComponent<engine::Button>();
      b.lockedState = Create("Locked", go->transform());
      b.unlockedState = Create("Unlocked", go->transform());
      b.selectedState = Create("Selected", go->transform());
      p.buttons.push_back(b);
    }
    return p;
  }

  // Characters 0 and 1; category 0 "Shirts" with two panels, category 1 with two sub-categories.
  game::CharacterCustomizationUI* MakeScreen() {
    auto* go = Create("OlderScreen");
    // The screen is switched on only when its characters and categories are complete. The frame
    // run afterwards lets it open its first tab, so a test starts with that tab already shown.
    go->SetActive(false);
    screen = go->AddComponent<game::CharacterCustomizationUI>();
    screen->characterCustomization = model;
    screen->VariantParent = Create("VariantParent");
    for (int g = 0; g < 2; ++g) {
      game::GenderSelectionData d;
      d.button = Create("Gender" + std::to_string(g))->AddComponent<engine::Button>();
      d.genderObject = Create("GenderObject" + std::to_string(g));
      screen->genders.push_back(d);
    }
    game::CategoryData shirtsTab;
    shirtsTab.Name = "Shirts";
    shirtsTab.button = Create("ShirtsTab")->AddComponent<engine::Button>();
    shirtsTab.variants = {Panel("ShirtsA", 3), Panel("ShirtsB", 2)};
    game::CategoryData more;
    more.Name = "More";
    more.button = Create("MoreTab")->AddComponent<engine::Button>();
    more.subCategoryPanel = Create("MoreStrip");
    // The first sub-category has the name of the model's own category, which is how a click in it
    // reaches the shirts. The model has no category called "Hats".
    for (const char* sub : {"Shirts", "Hats"}) {
      game::SubCategoryData s;
      s.Name = sub;
      s.button = Create(std::string(sub) + "SubTab")->AddComponent<engine::Button>();
      s.variants = {Panel(std::string(sub) + "Sub", 2)};
      more.subCategories.push_back(s);
    }
    screen->categories = {shirtsTab, more};
    go->SetActive(true);
    Step();
    return screen;
  }
  // Gives a reference into the screen's own data. Button states are read and changed there, and a
  // copy would keep the old state after a click.
  std::vector<game::VariantButtonData>& Buttons(int cat, int panel) { return screen->categories[cat].variants[panel].buttons; }

  CategorySO* shirts;
  CharacterCustomizationNew* model;
  game::CharacterCustomizationUI* screen = nullptr;
};

TEST_F(OlderScreen, OpeningATabSelectsButtonZeroOfItsPanelAndRecordsIt) {
  MakeScreen();
  EXPECT_EQ(Buttons(0, 0)[0].currentState, VariantState::Selected);
  EXPECT_EQ(Buttons(0, 0)[1].currentState, VariantState::Locked);
  EXPECT_TRUE(screen->categories[0].variants[1].panel->activeSelf());  // every panel of the category
  // The key joins the category, the sub-category and the panel, with -1 where there is no
  // sub-category. The value is the index of the selected button.
  EXPECT_EQ(screen->genderStates[0].variantSelections["0_-1_0"], 0);
  EXPECT_EQ(Prefs::GetInt("CC_Gender"), 0);
  EXPECT_TRUE(Prefs::HasKey("CC_GenderState_0"));
}

TEST_F(OlderScreen, AClickOnAnUnlockedButtonAdvancesTheModelByOneWhicheverItWas) {
  MakeScreen();
  // Buttons other than the selected one start locked, and a locked button ignores clicks, so this
  // one is unlocked by hand first.
  Buttons(0, 0)[2].SetState(VariantState::Unlocked);
  Buttons(0, 0)[2].button->onClick.Invoke();
  // The third button was clicked, but the model moves from Shirt_A to Shirt_B: a click asks for
  // the next item and does not pass the button's index to the model. The index is kept only in the
  // recorded selection.
  EXPECT_EQ(model->shirtRenderer->sharedMesh(), "Shirt_B");
  EXPECT_EQ(Buttons(0, 0)[2].currentState, VariantState::Selected);
  // The button selected before falls back to unlocked, not locked, which is why it can be clicked
  // again below.
  EXPECT_EQ(Buttons(0, 0)[0].currentState, VariantState::Unlocked);
  EXPECT_EQ(screen->genderStates[0].variantSelections["0_-1_0"], 2);
  Buttons(0, 0)[0].button->onClick.Invoke();
  EXPECT_EQ(model->shirtRenderer->sharedMesh(), "Shirt_C");

  Buttons(0, 0)[1].button->onClick.Invoke();  // locked
  EXPECT_EQ(model->shirtRenderer->sharedMesh(), "Shirt_C");
  EXPECT_TRUE(Logged("[OnVariantClicked] Button is LOCKED -> Variant 0, Button 1"));
}

TEST_F(OlderScreen, ASubCategoryNamesTheCategoryTheModelAdvances) {
  MakeScreen();
  screen->categories[1].button->onClick.Invoke();
  EXPECT_TRUE(screen->categories[1].subCategoryPanel->activeSelf());
  EXPECT_TRUE(screen->categories[1].subCategories[0].variants[0].panel->activeSelf());
  EXPECT_FALSE(screen->categories[0].variants[0].panel->activeSelf());
  screen->categories[1].subCategories[0].variants[0].buttons[0].button->onClick.Invoke();
  EXPECT_TRUE(Logged("[ApplyCharacterCustomization] Calling NextItem for category: Shirts"));
  EXPECT_EQ(model->shirtRenderer->sharedMesh(), "Shirt_B");
  // The limit is the number of variants in the model's category. There are three shirts, so 0 to 2
  // are valid and 3 is refused, although this sub-category has one panel with two buttons.
  screen->OnVariantClicked(1, 0, 3, 0);
  EXPECT_TRUE(Logged("[OnVariantClicked] Invalid variantIndex: 3, Available Variants: 3"));
}

TEST_F(OlderScreen, TheStoredStateRestoresOnlyPairedEntriesAndEachCharacterKeepsItsTabs) {
  // Keys and values are paired by position: "1_1" gets 0, "1_1_0" gets 1, and the third key has no
  // value and is dropped. The text must be stored before the screen is made, since the screen
  // reads it while starting.
  Prefs::SetString("CC_GenderState_1",
                   R"({"categoryIndex":1,"subCategoryIndex":1,"keys":["1_1","1_1_0","orphan"],"values":[0,1]})");
  MakeScreen();
  const game::CharacterState& stored = screen->genderStates[1];
  EXPECT_EQ(stored.variantSelections.count("orphan"), 0u);
  EXPECT_EQ(stored.variantSelections.at("1_1_0"), 1);
  screen->genders[1].button->onClick.Invoke();
  EXPECT_EQ(screen->currentCategoryIndex, 1);
  EXPECT_EQ(screen->currentSubCategoryIndex, 1);
  EXPECT_TRUE(screen->genders[1].genderObject->activeSelf());
  EXPECT_FALSE(screen->genders[0].genderObject->activeSelf());
  screen->genders[0].button->onClick.Invoke();
  EXPECT_EQ(screen->currentCategoryIndex, 0);
  // Switching the screen off writes the states and saves them, so no unsaved change may be left in
  // the prefs.
  screen->gameObject()->SetActive(false);
  EXPECT_FALSE(prefs().Dirty());
  // The value for "1_1_0" was 1 when loaded and is 0 here, because showing that tab selected its
  // button zero again. The unpaired key is gone from the stored text as well.
  EXPECT_EQ(Prefs::GetString("CC_GenderState_1"),
            R"({"categoryIndex":1,"subCategoryIndex":1,"keys":["1_1","1_1_0"],"values":[0,0]})");
}

// ---------------------------------------------------------------- selection managers

class SelectionManagers : public testing_support::SimWorld {};

TEST_F(SelectionManagers, CharacterSelectionShowsTheFemaleWithoutAKey) {
  auto* go = Create("Selection");
  auto* m = go->AddComponent<game::CharacterSelectionManager>();
  // The eight parts need nothing but an on or off state, so plain objects are enough.
  for (auto* f : {&m->maleCharacter, &m->femaleCharacter, &m->maleUIRoot, &m->femaleUIRoot, &m->maleSelectedState,
                  &m->maleUnselectedState, &m->femaleSelectedState, &m->femaleUnselectedState})
    *f = Create("Part");
  m->maleButton = Create("MaleButton")->AddComponent<engine::Button>();
  m->femaleButton = Create("FemaleButton")->AddComponent<engine::Button>();
  Step();
  EXPECT_TRUE(m->femaleCharacter->activeSelf());
  EXPECT_FALSE(m->maleCharacter->activeSelf());
  EXPECT_TRUE(m->maleUnselectedState->activeSelf());
  // The button of the character already chosen cannot be pressed. Choosing the other one makes it
  // available again, as checked after the click.
  EXPECT_FALSE(m->femaleButton->interactable());
  m->maleButton->onClick.Invoke();
  EXPECT_TRUE(m->maleCharacter->activeSelf());
  EXPECT_TRUE(m->femaleButton->interactable());
  EXPECT_EQ(Prefs::GetInt("SelectedCharacter"), 0);
}

TEST_F(SelectionManagers, GarmentsAreClampedToTheirListAndRemembered) {
  auto* m = Create("Garments")->AddComponent<game::CharacterCustomizationManager>();
  for (int i = 0; i < 3; ++i) m->shirts.emplace_back(Create("Shirt" + std::to_string(i)));
  // With three shirts the last index is 2, so 7 is brought down to 2. The stored value is the
  // clamped one, not the one asked for.
  m->SelectShirt(7);
  EXPECT_TRUE(m->shirts[2]->activeSelf());
  EXPECT_FALSE(m->shirts[0]->activeSelf());
  EXPECT_EQ(Prefs::GetInt("Male_ShirtIndex"), 2);
  m->SelectPant(1);  // an empty list: nothing
  EXPECT_FALSE(Prefs::HasKey("Male_PantIndex"));

  // The shirts are shared with the first manager and still show index 2. Storing a different index
  // makes the restore visible when the next frame runs.
  Prefs::SetInt("Male_ShirtIndex", 1);
  auto* again = Create("Again")->AddComponent<game::CharacterCustomizationManager>();
  again->shirts = m->shirts;
  Step();
  EXPECT_TRUE(m->shirts[1]->activeSelf());
  EXPECT_FALSE(m->shirts[2]->activeSelf());
}

TEST_F(SelectionManagers, AGenderIndexOutsideTheListLeavesEveryEntryUnselected) {
  // The list below has two entries, so only 0 and 1 are valid. The value must be stored before the
  // step, when the manager reads it.
  Prefs::SetInt("Selected_Gender", 4);
  auto* m = Create("Genders")->AddComponent<game::GenderSelectionManager>();
  for (int i = 0; i < 2; ++i) {
    game::GenderData d;
    d.button = Create("Button")->AddComponent<engine::Button>();
    d.selectedState = Create("On");
    d.unselectedState = Create("Off");
    d.genderObject = Create("Character");
    d.genderUIPanel = Create("Panel");
    m->genders.push_back(d);
  }
  Step();
  for (const auto& d : m->genders) {
    EXPECT_FALSE(d.genderObject->activeSelf());
    EXPECT_FALSE(d.genderUIPanel->activeSelf());
    EXPECT_FALSE(d.selectedState->activeSelf());
    EXPECT_TRUE(d.unselectedState->activeSelf());
  }
  // A click still works from this state: it selects its own entry and replaces the stored 4 with
  // 1.
  m->genders[1].button->onClick.Invoke();
  EXPECT_TRUE(m->genders[1].genderObject->activeSelf());
  EXPECT_EQ(Prefs::GetInt("Selected_Gender"), 1);
}

}  // namespace
}  // namespace customization_test
