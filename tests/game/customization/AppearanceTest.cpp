// The appearance model: worn variants per category, body slots, conflicts and the worn key.
#include <gtest/gtest.h>

#include "engine/device/Prefs.h"
#include "engine/input/Input.h"
#include "game/Customization/CharacterCustomizationInput.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/Customization/ConflictingMeshMaterials.h"
#include "game/Customization/TriggerSequence.h"
#include "tests/game/customization/CustomizationWorld.h"

namespace customization_test {
namespace {

using engine::Prefs;

// Checks how a choice of variant becomes meshes and material slots on a model and a saved id in
// Prefs. Making a model dresses it from the saved ids; SelectItem and NextItem then change one
// category, and a selected variant's id is saved if it is unlocked. The category assets are shared
// and point at the renderer of the model that last took them, so two models of one gender affect
// each other. Variants, conflicts and saved keys are set up before the step that reads them.
class Appearance : public CustomizationWorld {
 protected:
  Appearance() {
    plain = Variant(10, "Shirt_Plain");
    vest = Variant(11, "Shirt_Vest", VariantType::WatchVideo);
    tee = Variant(12, "Shirt_Tee", VariantType::WatchVideo);
    longShirt = Variant(13, "Shirt_Long", VariantType::ProgressBased);
    shirts = Category("Shirts", {plain, vest, tee, longShirt});
    jeans = Variant(20, "Pants_Jeans");
    jeansTop = Mat("JeansTop");
    jeansCuff = Mat("JeansCuff");
    jeans->materials = {jeansTop, jeansCuff};
    pants = Category("Pants", {jeans, Variant(21, "Pants_Shorts")});
  }

  std::string Mesh(const engine::SkinnedMeshRenderer* r) const { return r->sharedMesh(); }
  // The flags are separated by commas and read by position: "1,1" covers indices 0 and 1, so it
  // unlocks the vest but says nothing of the tee at index 2.
  void UnlockAll(const std::string& gender, const std::string& category, const std::string& flags) {
    Prefs::SetString("CC_" + gender + "_" + category + "_Unlocks", flags);
  }

  VariantSO *plain, *vest, *tee, *longShirt, *jeans;
  engine::Material *jeansTop, *jeansCuff;
  CategorySO *shirts, *pants;
};

// The default is worn without being saved, so a missing key keeps meaning that no choice has been
// made.
TEST_F(Appearance, WithoutAKeyVariantZeroIsWornAndNothingWritten) {
  auto* model = Model("Female", {shirts, pants});
  EXPECT_EQ(Mesh(model->shirtRenderer), "Shirt_Plain");
  EXPECT_EQ(Mesh(model->pantRenderer), "Pants_Jeans");
  EXPECT_EQ(Slots(model->pantRenderer), (Materials{jeansTop, jeansCuff}));
  EXPECT_FALSE(Prefs::HasKey("CharacterCustomization_Female_Shirts"));
  EXPECT_EQ(shirts->targetRenderer.Get(), model->shirtRenderer.Get());
}

TEST_F(Appearance, TheSavedIdIsWornAndAnUnknownIdGivesVariantZero) {
  // The key holds a variant id, not an index: 12 belongs to the tee, which is at index 2, and 99
  // belongs to no variant.
  Prefs::SetInt("CharacterCustomization_Female_Shirts", 12);
  Prefs::SetInt("CharacterCustomization_Female_Pants", 99);
  auto* model = Model("Female", {shirts, pants});
  EXPECT_EQ(Mesh(model->shirtRenderer), "Shirt_Tee");
  EXPECT_EQ(model->categoryIndices["Shirts"], 2);
  EXPECT_EQ(Mesh(model->pantRenderer), "Pants_Jeans");
  EXPECT_EQ(Prefs::GetInt("CharacterCustomization_Female_Pants"), 99);  // kept until a new choice
}

TEST_F(Appearance, ALockedVariantIsPreviewedButNeverSavedAsWorn) {
  auto* model = Model("Male", {shirts});
  model->SelectItem("Shirts", 1);
  EXPECT_EQ(Mesh(model->shirtRenderer), "Shirt_Vest");
  EXPECT_FALSE(Prefs::HasKey("CharacterCustomization_Male_Shirts"));

  UnlockAll("Male", "Shirts", "1,1");
  // The unlock is looked up at the moment of choice, so the variant has to be selected again; what
  // is saved is its id 11, not its index 1.
  model->SelectItem("Shirts", 1);
  EXPECT_EQ(Prefs::GetInt("CharacterCustomization_Male_Shirts"), 11);
  EXPECT_FALSE(prefs().Dirty());  // flushed with the choice
}

TEST_F(Appearance, BodySlotsAreHiddenShownAgainOrLeftAsTheyAre) {
  vest->MaterialsToHide = {torso};
  tee->MaterialsToUnhide = {torso};
  auto* model = Model("Female", {shirts});
  model->SelectItem("Shirts", 1);
  // The hidden material is swapped for the transparent one in the same slot. Slots are matched to
  // parts of the mesh by position, so the list must not get shorter.
  EXPECT_EQ(Slots(model->bodyRenderer), (Materials{skin, transparent, legs}));
  model->SelectItem("Shirts", 0);  // lists neither: the slot stays hidden
  EXPECT_EQ(Slots(model->bodyRenderer), (Materials{skin, transparent, legs}));
  model->SelectItem("Shirts", 2);  // unhides it
  EXPECT_EQ(Slots(model->bodyRenderer), (Materials{skin, torso, legs}));
}

TEST_F(Appearance, AConflictHidesAnotherGarmentUntilItsVariantIsReplaced) {
  game::ConflictingMeshMaterials overPants;
  overPants.mesh = "Pants_Jeans";
  overPants.materialsToHide = {jeansTop};
  longShirt->conflictingMeshes = {overPants};
  auto* model = Model("Female", {shirts, pants});
  model->SelectItem("Shirts", 3);
  EXPECT_EQ(Slots(model->pantRenderer), (Materials{transparent, jeansCuff}));
  // Putting the jeans on again sets both of their own materials, so the worn shirt's conflict has
  // to be applied once more afterwards.
  model->SelectItem("Pants", 0);  // pants put on again under the long shirt: still hidden
  EXPECT_EQ(Slots(model->pantRenderer), (Materials{transparent, jeansCuff}));
  model->SelectItem("Shirts", 0);
  EXPECT_EQ(Slots(model->pantRenderer), (Materials{jeansTop, jeansCuff}));
}

TEST_F(Appearance, AConflictsUnhideListGivesTheRecordedMaterialBack) {
  game::ConflictingMeshMaterials entry;
  entry.mesh = "Pants_Jeans";
  entry.materialsToHide = {jeansTop, jeansCuff};
  // The cuff is in both lists and ends up visible, so the unhide list has to win over the hide
  // list.
  entry.materialsToUnhide = {jeansCuff};
  longShirt->conflictingMeshes = {entry};
  auto* model = Model("Female", {shirts, pants});
  model->SelectItem("Shirts", 3);
  EXPECT_EQ(Slots(model->pantRenderer), (Materials{transparent, jeansCuff}));
}

TEST_F(Appearance, NextItemWrapsToTheFirstVariant) {
  auto* model = Model("Female", {pants});
  model->NextItem("Pants");
  EXPECT_EQ(Mesh(model->pantRenderer), "Pants_Shorts");
  model->NextItem("Pants");
  EXPECT_EQ(Mesh(model->pantRenderer), "Pants_Jeans");
  EXPECT_EQ(model->categoryIndices["Pants"], 0);
}

TEST_F(Appearance, KeypadKeysAdvanceTheirCategories) {
  auto* model = Model("Female", {shirts, pants});
  auto* input = Create("Keypad")->AddComponent<game::CharacterCustomizationInput>();
  input->customization = model;
  engine::Input::TapKey(engine::KeyCode::Keypad1);
  engine::Input::TapKey(engine::KeyCode::Keypad2);
  Step();
  EXPECT_EQ(Mesh(model->shirtRenderer), "Shirt_Vest");
  EXPECT_EQ(Mesh(model->pantRenderer), "Pants_Shorts");
}

TEST_F(Appearance, ASecondModelOfTheGenderTakesTheCategoriesUntilRefreshState) {
  auto* player = Model("Female", {shirts});
  auto* preview = Model("Female", {shirts});
  // Index 2 has to be unlocked for the preview's choice to be saved; that saved id 12 is what
  // RefreshState later dresses the player from.
  UnlockAll("Female", "Shirts", "1,1,1");
  preview->SelectItem("Shirts", 2);
  EXPECT_EQ(Mesh(preview->shirtRenderer), "Shirt_Tee");
  EXPECT_EQ(Mesh(player->shirtRenderer), "Shirt_Plain");
  engine::Object::DestroyImmediate(preview->gameObject());
  EXPECT_FALSE(shirts->targetRenderer) << "the renderer went with its model";
  player->RefreshState();
  EXPECT_EQ(Mesh(player->shirtRenderer), "Shirt_Tee");
}

TEST_F(Appearance, EmptyCategoriesAndBadIndicesAreSkippedWithAWarning) {
  CategorySO* empty = Category("Gloves", {});
  auto* model = Model("Male", {empty, nullptr, shirts});
  EXPECT_EQ(Mesh(model->shirtRenderer), "Shirt_Plain");
  EXPECT_TRUE(LoggedPart("category 'Gloves' has no variants"));
  EXPECT_TRUE(LoggedPart("an empty category entry is skipped"));
  // The category has four variants, so index 7 must leave the worn one alone, as must a category
  // the model lacks and a step through one with no variants.
  model->SelectItem("Shirts", 7);
  model->SelectItem("Hats", 0);
  model->NextItem("Gloves");
  EXPECT_EQ(Mesh(model->shirtRenderer), "Shirt_Plain");
  EXPECT_TRUE(LoggedPart("index 7 is outside category 'Shirts'"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Appearance, TheTriggerSequenceWalksThenIdlesEachTimeItIsSwitchedOn) {
  auto* go = Create("Preview");
  go->SetActive(false);
  auto* animator = go->AddComponent<engine::Animator>();
  // The controller has no transitions, so nothing uses up a trigger once it is set and GetBool can
  // still read it frames later.
  animator->SetController(engine::AnimatorController::FromText(R"({
    "parameters": [{"name": "canWalk", "type": "Trigger"}, {"name": "canIdle", "type": "Trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1}]}]})"));
  auto* sequence = go->AddComponent<game::TriggerSequence>();
  sequence->animator = animator;
  sequence->WalkTime = 0.5f;
  sequence->IdleTime = 1.f;
  for (int run = 0; run < 2; ++run) {
    go->SetActive(true);
    RunFor(0.45);
    EXPECT_FALSE(animator->GetBool("canWalk"));
    RunFor(0.1);
    EXPECT_TRUE(animator->GetBool("canWalk"));
    EXPECT_FALSE(animator->GetBool("canIdle"));
    // By 1.55 s both waits have passed even when taken end to end, 0.5 s and then 1 s.
    RunFor(1.0);
    EXPECT_TRUE(animator->GetBool("canIdle"));
    // Cleared by hand, since a trigger left set would fail the first check of the second run.
    animator->ResetTrigger("canWalk");
    animator->ResetTrigger("canIdle");
    go->SetActive(false);
  }
}

}  // namespace
}  // namespace customization_test
