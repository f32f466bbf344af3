// The character picker, the category panels and the orbit camera of the customization screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/device/Prefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/Customization/CameraOrbit.h"
#include "game/Customization/CharacterSelectionUI.h"
#include "game/Customization/CharacterUIHandler.h"
#include "game/Customization/CustomizationUIManager.h"
#include "tests/game/customization/CustomizationWorld.h"

namespace customization_test {
namespace {

using engine::Prefs;

// ---------------------------------------------------------------- picker

class Picker : public CustomizationWorld {
 protected:
  Picker() { manager = Create("Manager")->AddComponent<game::CustomizationUIManager>(); }

  // The object stays switched off while the two entries are added, because the component starts
  // its work once it is switched on and must find a complete list by then. The order of the loop
  // fixes the positions used in the tests: Female is index 0 and Male is index 1.
  game::CharacterSelectionUI* MakePicker() {
    auto* go = Create("Picker");
    go->SetActive(false);
    auto* picker = go->AddComponent<game::CharacterSelectionUI>();
    for (const char* gender : {"Female", "Male"}) {
      game::GenderSelectionDataNew entry;
      entry.Name = gender;
      entry.button = Create(std::string(gender) + "Button")->AddComponent<engine::Button>();
      entry.Selected_State = Create(std::string(gender) + "On");
      entry.Unselected_State = Create(std::string(gender) + "Off");
      entry.CharacterUI = Create(std::string(gender) + "Panels");
      entry.GenderObject = Model(gender, {}, false)->gameObject();
      picker->Genders.push_back(entry);
    }
    go->SetActive(true);
    Step();  // its first frame picks the character
    return picker;
  }
  // All four objects of an entry have to agree before it counts as shown. A false result therefore
  // means that at least one of them differs, not that the whole character is hidden.
  bool Shows(game::CharacterSelectionUI* p, int i) const {
    const auto& e = p->Genders[i];
    return e.Selected_State->activeSelf() && !e.Unselected_State->activeSelf() && e.CharacterUI->activeSelf() &&
           e.GenderObject->activeSelf();
  }

  game::CustomizationUIManager* manager;
};

// Each row gives the two stored values and the index that must open. In {0, 1, 0} the override
// wins over the saved character. A saved 5 is brought down to 1, the last of two entries, and a
// saved -3 is raised to 0.
TEST_F(Picker, OpensOnTheOverrideTheSavedCharacterOrTheFirst) {
  struct Case {
    int override_;  // -1: none
    int saved;      // -1: none
    int shown;
  } cases[] = {{-1, -1, 0}, {1, -1, 1}, {0, 1, 0}, {-1, 5, 1}, {-1, -3, 0}};
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    if (c.override_ >= 0) Prefs::SetInt("CC_Gender_Override", c.override_);
    // The test is against -1 and not for any negative number, because the last case has to store
    // -3 to check the lower limit.
    if (c.saved != -1) Prefs::SetInt("CC_Gender", c.saved);
    auto* picker = MakePicker();
    EXPECT_TRUE(Shows(picker, c.shown)) << c.override_ << "/" << c.saved;
    // With two entries, 1 - shown is the index of the other one: 0 gives 1 and 1 gives 0.
    EXPECT_FALSE(Shows(picker, 1 - c.shown));
    // The index that really opened is written back, so an override or an out-of-range value is
    // replaced by the corrected one. The override key is used up by the opening and must not
    // affect the next.
    EXPECT_EQ(Prefs::GetInt("CC_Gender"), c.shown);
    EXPECT_FALSE(Prefs::HasKey("CC_Gender_Override"));
    // The manager has to point at the model of the shown character, since both models exist at
    // once and the wrong one would receive the changes.
    EXPECT_EQ(manager->customization.Get(),
              picker->Genders[c.shown].GenderObject->GetComponent<CharacterCustomizationNew>());
    // Destruction happens within this call, not at the end of the frame, so the next line can
    // already check the clean-up.
    engine::Object::DestroyImmediate(picker->gameObject());
    EXPECT_FALSE(Prefs::HasKey("CC_Gender")) << "lives only while the screen does";
  }
}

// No frame runs between the click and the checks, so the whole switch has to happen inside the
// button's callback.
TEST_F(Picker, TheButtonsSwitchCharacters) {
  auto* picker = MakePicker();
  picker->Genders[1].button->onClick.Invoke();
  EXPECT_TRUE(Shows(picker, 1));
  EXPECT_EQ(picker->currentGenderIndex, 1);
  EXPECT_TRUE(Logged("[CharacterSelectionUI] Saved current gender index: 1"));
}

// ---------------------------------------------------------------- category panels

class Panels : public CustomizationWorld {
 protected:
  // With subs at 0 the list of sub-categories stays empty, which is what marks a category whose
  // own rows panel is shown directly. The own panel is created in either case, so a test can tell
  // which of the two was chosen.
  game::CategoryData_New Tab(const std::string& name, int subs) {
    game::CategoryData_New c;
    c.Name = name;
    c.button = Create(name + "Tab")->AddComponent<engine::Button>();
    c.selectedState = Create(name + "On");
    c.unselectedState = Create(name + "Off");
    c.subCategoryPanel = Create(name + "Strip");
    c.variantPanel = Create(name + "Rows");
    for (int j = 0; j < subs; ++j) {
      game::SubCategoryData_New s;
      s.Name = name + std::to_string(j);
      s.button = Create(s.Name + "Tab")->AddComponent<engine::Button>();
      s.selectedState = Create(s.Name + "On");
      s.unselectedState = Create(s.Name + "Off");
      s.variantPanel = Create(s.Name + "Rows");
      c.subCategories.push_back(s);
    }
    return c;
  }
  // The three categories have different shapes on purpose: none, four and two sub-categories.
  // Position 3 is valid in Bottoms but not in Feet, which the clamping test needs. They are filled
  // in before the object is switched on, because the handler opens a category at that moment.
  game::CharacterUIHandler* MakeHandler() {
    auto* go = Create("FemalePanels");
    go->SetActive(false);
    auto* h = go->AddComponent<game::CharacterUIHandler>();
    h->characterId = "Female";
    h->VariantParent = Create("Variants");
    h->categories = {Tab("Shirts", 0), Tab("Bottoms", 4), Tab("Feet", 2)};
    go->SetActive(true);
    return h;
  }
  float ParentX(game::CharacterUIHandler* h) const { return h->VariantParent->transform()->localPosition().x; }
};

// The wait lets the slide come to rest before the position is read. Without a strip of
// sub-categories the parent rests at -230, against -60 for a category that has one. The saved
// state uses -1 to say that no sub-category applies.
TEST_F(Panels, ACategoryWithoutSubCategoriesShowsItsRowsAndSlidesFarther) {
  auto* h = MakeHandler();
  RunFor(0.4);
  EXPECT_TRUE(h->categories[0].variantPanel->activeSelf());
  EXPECT_TRUE(h->categories[0].selectedState->activeSelf());
  EXPECT_FALSE(h->categories[1].selectedState->activeSelf());
  EXPECT_NEAR(ParentX(h), -230.f, 1e-3f);
  EXPECT_EQ(Prefs::GetString("CC_State_Female"), R"({"categoryIndex":0,"subCategoryIndex":-1})");
}

// The position is shared and not remembered for each category. Position 3 in Bottoms becomes
// min(3, 2 - 1) = 1 on the change to Feet, and the corrected value is what gets saved.
TEST_F(Panels, OneSubCategoryPositionServesEveryCategoryClampedToIt) {
  auto* h = MakeHandler();
  h->categories[1].button->onClick.Invoke();
  h->categories[1].subCategories[3].button->onClick.Invoke();
  RunFor(0.4);
  EXPECT_NEAR(ParentX(h), -60.f, 1e-3f);
  EXPECT_TRUE(h->categories[1].subCategories[3].variantPanel->activeSelf());
  h->categories[2].button->onClick.Invoke();
  EXPECT_EQ(h->currentSubCategoryIndex, 1);  // the last of its two
  EXPECT_TRUE(h->categories[2].subCategoryPanel->activeSelf());
  EXPECT_TRUE(h->categories[2].subCategories[1].variantPanel->activeSelf());
  // The rows left behind belong to another category, so hiding just the siblings inside the new
  // category would leave them on screen.
  EXPECT_FALSE(h->categories[1].subCategories[3].variantPanel->activeSelf());
  EXPECT_EQ(Prefs::GetString("CC_State_Female"), R"({"categoryIndex":2,"subCategoryIndex":1})");
}

// The stored category 9 is limited to 2, the last of three. The key has to be in the store before
// the handler is built, since it is read when the panel is switched on.
TEST_F(Panels, TheRememberedTabsReopenAndAreForgottenWithThePanel) {
  Prefs::SetString("CC_State_Female", R"({"categoryIndex":9,"subCategoryIndex":0})");
  auto* h = MakeHandler();
  EXPECT_EQ(h->currentCategoryIndex, 2);  // clamped
  h->gameObject()->SetActive(false);
  // Switching the panel off must leave no unwritten changes in the store.
  EXPECT_FALSE(prefs().Dirty());
  h->categories[0].button->onClick.Invoke();  // bound once, however often the panel opens
  h->gameObject()->SetActive(true);
  h->gameObject()->SetActive(true);
  int shows = 0;
  h->categories[0].button->onClick.AddListener([&] { ++shows; });
  h->categories[0].button->onClick.Invoke();
  EXPECT_EQ(h->currentCategoryIndex, 0);
  EXPECT_EQ(shows, 1);
  engine::Object::DestroyImmediate(h->gameObject());
  EXPECT_FALSE(Prefs::HasKey("CC_State_Female"));
}

// Both problems occur in one start. The unreadable state leaves the index at 0, and the list has
// nothing there either, so two warnings are expected and neither may be raised as an error.
TEST_F(Panels, AnUnreadableStateAndAnEmptyTabListAreSkippedWithAWarning) {
  Prefs::SetString("CC_State_Female", "{not json");
  auto* go = Create("Empty");
  go->SetActive(false);
  auto* h = go->AddComponent<game::CharacterUIHandler>();
  h->characterId = "Female";
  go->SetActive(true);
  EXPECT_TRUE(LoggedPart("CC_State_Female is unreadable"));
  EXPECT_TRUE(LoggedPart("no category at index 0"));
  EXPECT_EQ(Errors(), 0);
}

// ---------------------------------------------------------------- orbit camera

class Orbit : public CustomizationWorld {
 protected:
  // The frame rate is set before the first step so that every later frame lasts 1/50 = 0.02 s, on
  // which the expected decay depends. The target is given before that step too, so the camera's
  // first frame already has something to circle.
  Orbit() {
    fps = 50;
    target = Create("Model")->transform();
    auto* go = Create("Camera");
    go->transform()->SetPosition({0.f, 1.f, -5.f});
    orbit = go->AddComponent<game::CameraOrbit>();
    orbit->target = target;
    Step();
  }
  engine::Transform* target;
  game::CameraOrbit* orbit;
};

// An axis value of 0.9 gives a speed of 90, so the factor is 100. Each frame after release keeps
// 0.92 of it: 90, then 82.8, then 76.176. The 0.08 lost in a frame of 0.02 s comes to 4 per
// second, so another frame rate would need other numbers.
TEST_F(Orbit, TheSpinDecaysByTheDampingShareOfAFrameAfterRelease) {
  engine::Input::SetAxis("Mouse X", 0.9f);
  Step();
  EXPECT_NEAR(orbit->inertiaX, 90.f, 1e-3f);
  engine::Input::SetAxis("Mouse X", 0.f);
  Step();
  EXPECT_NEAR(orbit->inertiaX, 90.f * 0.92f, 1e-3f);
  Step();
  EXPECT_NEAR(orbit->inertiaX, 90.f * 0.92f * 0.92f, 1e-3f);
  EXPECT_NEAR(engine::Vec3::Distance(orbit->transform()->position(), target->position()), 5.f, 1e-3f);
}

// The horizontal speed must go from 50 to 0 in a single frame. Ordinary decay would still leave 50
// * 0.92 = 46, which the tolerance here rejects.
TEST_F(Orbit, AVerticalDragStopsTheSpin) {
  engine::Input::SetAxis("Mouse X", 0.5f);
  Step();
  engine::Input::SetAxis("Mouse X", 0.f);
  engine::Input::SetAxis("Mouse Y", 0.5f);
  Step();
  EXPECT_NEAR(orbit->inertiaX, 0.f, 1e-6f);
  EXPECT_NEAR(orbit->inertiaY, 50.f, 1e-3f);
}

// The garment is small, 0.2 on each axis, so that the lower limit of one unit decides the distance
// and not its size. The distance is measured to the centre of its bounds, (0, 1, 0).
TEST_F(Orbit, ZoomingStopsNoNearerThanOneUnitAndResetReturnsToTheStart) {
  auto* garment = Create("Shirt")->AddComponent<engine::SkinnedMeshRenderer>();
  garment->SetLocalBounds(engine::Bounds({0.f, 1.f, 0.f}, {0.2f, 0.2f, 0.2f}));
  // Taken before the zoom begins, because afterwards the camera no longer stands there.
  engine::Vector3 start = orbit->transform()->position();
  orbit->ZoomToTarget(garment);
  // Rotation is blocked as soon as the zoom is asked for, and it is checked as free again once the
  // way back has been given time to finish.
  EXPECT_FALSE(orbit->canRotate);
  RunFor(0.6);
  EXPECT_NEAR(engine::Vec3::Distance(orbit->transform()->position(), {0.f, 1.f, 0.f}), 1.f, 1e-3f);
  orbit->ResetCamera();
  RunFor(0.6);
  EXPECT_TRUE(orbit->canRotate);
  EXPECT_TRUE(engine::Vec3::Equal(orbit->transform()->position(), start));
}

}  // namespace
}  // namespace customization_test
