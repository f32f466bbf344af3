// The customization scene from the content: entry from a level trigger, the screen's road and the
// return to the menu or the level that opened it.
#include <gtest/gtest.h>

#include "engine/core/Memory.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/Customization/CustomizationTriggerHandler.h"
#include "game/Customization/CustomizationUIManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/MainMenu/MainMenuStateManager.h"
#include "tests/game/customization/CustomizationWorld.h"

namespace customization_test {
namespace {

using engine::Prefs;
using game::CustomizationUIManager;

// Opens the customization scene beside hand-made menu or level objects and checks how it comes up,
// what it saves and how it hands control back. A typical test opens the scene directly or through
// the level's trigger, presses buttons by path, then presses Back and waits for the closing log
// message. Which objects exist decides what is restored: a menu manager in FromMenu, a hub in
// FromLevel, or neither. Choices reach the players through Prefs, because the category assets they
// share with the screen's previews are taken over while it is open.
constexpr const char* kScene = "CustomizationUI";

class CustomizationScene : public CustomizationWorld {
 protected:
  CustomizationScene() {
    record = Create("Record")->AddComponent<game::JsonHandler>();
    // The record's first frame passes before the setting is written, so the value is put in after
    // its start-up.
    Step();
    record->_gameData.graphics = 0;  // the saved setting: quality level 1
  }

  static engine::Scene* Screen() {
    engine::Scene* s = engine::SceneManager::GetSceneByName(kScene);
    // A scene still loading counts as no screen, so waiting on this means waiting for the load to
    // finish.
    return s && s->isLoaded() ? s : nullptr;
  }
  // Active or not, below an active root.
  static engine::GameObject* Find(const std::string& path) {
    size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    // A path without a slash has to leave here: npos + 1 wraps to 0, and the whole name would then
    // be looked up below the root.
    if (!root || slash == std::string::npos) return root;
    engine::Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
  }
  static engine::Button* ButtonAt(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go ? go->GetComponent<engine::Button>() : nullptr;
  }
  static void Press(const std::string& path) {
    engine::Button* b = ButtonAt(path);
    // A failed assertion leaves this helper but not the calling test. The click is raised on the
    // event itself, so a row can be pressed even while its panel is hidden.
    ASSERT_TRUE(b) << path;
    b->onClick.Invoke();
  }
  void OpenDirectly() {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(kScene, engine::LoadSceneMode::Additive));
    Step();  // the picker's first frame
  }
  bool PressBackAndWait() {
    Press("CustomizationCanvas/BackButton");
    return RunUntil([this] { return Logged("[CustomizationUIManager] Back process complete."); }, 5);
  }
  CharacterCustomizationNew* PlayerModel(const std::string& gender, engine::GameObject* parent) {
    // These are the content's own category assets, which the screen's preview models use as well;
    // whichever model took them last is the one they dress.
    std::vector<CategorySO*> cats;
    for (const char* c : {"Shirts", "Pants", "Shoes", "Gloves", "Necklaces", "FaceMasks", "HeadCrowns"})
      cats.push_back(engine::Assets::Load<CategorySO>("Customization/" + gender + "/" + c));
    CharacterCustomizationNew* model = Model(gender, cats);
    model->transform()->SetParent(parent->transform());
    return model;
  }

  game::JsonHandler* record;
};

// ---------------------------------------------------------------- from the menu

class FromMenu : public CustomizationScene {
 protected:
  FromMenu() {
    auto* go = Create("MainMenuStateManager");
    menu = go->AddComponent<game::MainMenuStateManager>();
    menu->MainmenuEnviornment = Create("Environment");
    menu->MainMenuCanvas = Create("MainMenuCanvas");
    menu->CameraParent = Create("CameraParent");
    menu->Customization_Button = Create("CustomizationButton");
    // Starts locked, so that the check after the return shows that the return itself unlocked it.
    menu->Customization_Button->AddComponent<engine::Button>()->SetInteractable(false);
    menu->settingPanel = Create("SettingsPanel");
    menu->settingPanel->SetActive(false);
    menu->settingPanel->AddComponent<game::SettingsPanel>();
    for (auto* o : {menu->MainmenuEnviornment.Get(), menu->MainMenuCanvas.Get(), menu->CameraParent.Get()})
      o->SetActive(false);  // as the menu leaves them while the screen is open
    Step();  // the menu has started (and applied its saved settings) long before the screen opens
  }
  game::MainMenuStateManager* menu;
};

TEST_F(FromMenu, TheScreenForcesQualityTwoAndTheReturnRestoresTheMenuAndItsSettings) {
  OpenDirectly();
  ASSERT_TRUE(Screen());
  EXPECT_EQ(Errors(), 0) << "the scene and its assets read cleanly";
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_TRUE(CustomizationUIManager::Instance);
  EXPECT_TRUE(Find("CustomizationCanvas/FemalePanels")->activeSelf());  // no override, no saved character

  ASSERT_TRUE(PressBackAndWait());
  EXPECT_FALSE(Screen());
  EXPECT_FALSE(CustomizationUIManager::Instance);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_TRUE(Logged("[CustomizationUIManager] Saved MainMenu settings."));
  EXPECT_TRUE(Logged("[CustomizationUIManager] Context → MainMenu: true, Gameplay: false"));
  EXPECT_TRUE(menu->MainmenuEnviornment->activeSelf());
  EXPECT_TRUE(menu->MainMenuCanvas->activeSelf());
  EXPECT_TRUE(menu->CameraParent->activeSelf());
  EXPECT_TRUE(menu->Customization_Button->GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(Logged("[Firebase] ui_interaction logged:  Interaction: Button_Customization_Back_MainMenu"));
  EXPECT_TRUE(Logged("[CustomizationUIManager] ✅ MainMenu environment restored."));
  EXPECT_FALSE(engine::Memory::requests().empty());
  EXPECT_FALSE(Prefs::HasKey("CC_Gender"));
  EXPECT_FALSE(Prefs::HasKey("CC_State_Female"));
}

TEST_F(FromMenu, TheMaleShirtIsChosenAndWornAfterTheScreenIsGone) {
  // Index 1 is unlocked and index 2 is not, so the two presses below tell a saved choice from a
  // preview.
  Prefs::SetString("CC_Male_Shirts_Unlocks", "1,1,0");
  OpenDirectly();
  Press("CustomizationCanvas/CharacterPicker/MaleButton");
  EXPECT_TRUE(Find("CustomizationCanvas/MalePanels")->activeSelf());
  EXPECT_FALSE(Find("PreviewStage/FemalePreview")->activeSelf());
  Press("CustomizationCanvas/MalePanels/Variants/ShirtsRow/Variant1");
  EXPECT_EQ(Prefs::GetInt("CharacterCustomization_Male_Shirts"), 2001);
  Press("CustomizationCanvas/MalePanels/Variants/ShirtsRow/Variant2");  // locked: a preview only
  EXPECT_EQ(Prefs::GetInt("CharacterCustomization_Male_Shirts"), 2001);
  EXPECT_TRUE(Find("CustomizationCanvas/ItemDescription/RequiredProgress")->activeSelf());
  ASSERT_TRUE(PressBackAndWait());
  EXPECT_EQ(Prefs::GetInt("CharacterCustomization_Male_Shirts"), 2001);
  // This key holds the row position 1 where the one above holds the variant id 2001, and neither
  // has taken the locked preview at position 2.
  EXPECT_EQ(Prefs::GetInt("CC_Male_Shirts_Selected"), 1);
}

TEST_F(FromMenu, ASecondManagerGivesWay) {
  OpenDirectly();
  engine::Ref<engine::GameObject> go = Create("Another");
  // Inactive while the component is added, so the manager wakes at SetActive, when the first one
  // is already registered.
  go->SetActive(false);
  go->AddComponent<CustomizationUIManager>();
  go->SetActive(true);
  Step();
  EXPECT_TRUE(Logged("[CustomizationUIManager] Duplicate instance found. Destroying new one."));
  // The reference reads as empty once its object is destroyed. Instance must outlive that: the
  // duplicate's end may not clear a pointer that belongs to the first manager.
  EXPECT_FALSE(go);
  EXPECT_TRUE(CustomizationUIManager::Instance);
}

// ---------------------------------------------------------------- neither, or no screen

TEST_F(CustomizationScene, WithNeitherMenuNorLevelTheSceneStillGoes) {
  OpenDirectly();
  // With no menu or hub to restore, the unload and the memory request still have to happen, or the
  // player would be stuck in the screen.
  ASSERT_TRUE(PressBackAndWait());
  EXPECT_FALSE(Screen());
  EXPECT_TRUE(Logged("[CustomizationUIManager] Unknown context! Neither MainMenu nor Gameplay found."));
  EXPECT_FALSE(engine::Memory::requests().empty());
}

TEST_F(CustomizationScene, WithoutTheSceneLoadedTheReturnStillRestoresAndFinishes) {
  auto* go = Create("LoneManager");
  go->SetActive(false);
  auto* manager = go->AddComponent<CustomizationUIManager>();
  // The button has to be in place before the object is activated, so the manager can attach its
  // click handler.
  manager->BackButton = Create("Back")->AddComponent<engine::Button>();
  go->SetActive(true);
  manager->BackButton->onClick.Invoke();
  EXPECT_TRUE(Logged("[CustomizationUIManager] Scene 'CustomizationUI' is not loaded. Skipping unload."));
  // No step runs between the click and this check, so with nothing to unload the whole return ends
  // inside the click.
  EXPECT_TRUE(Logged("[CustomizationUIManager] Back process complete."));
  EXPECT_FALSE(manager->BackButton->interactable());
}

// ---------------------------------------------------------------- from a level

class FromLevel : public CustomizationScene {
 protected:
  FromLevel() {
    auto* hubObject = Create("Hub");
    hub = hubObject->AddComponent<game::FiniteStateHandler>();
    auto* parts = Create("HubParts");
    parts->SetActive(false);  // their own behaviour is not what is tested here
    players = parts->AddComponent<game::PlayerStateManager>();
    ui = parts->AddComponent<game::GameplayUIStateManager>();
    hub->playerStateManager = players;
    hub->gameplayUIStateManager = ui;
    players->GamePlayCameras = Create("GamePlayCameras");
    // The names matter: the trigger chooses the screen's character from the name of the object
    // that enters.
    players->player1 = Create("Player1_Female");
    players->player2 = Create("Player2_Male");
    players->player1Data.PlayerCustomization = PlayerModel("Female", players->player1);
    players->player2Data.PlayerCustomization = PlayerModel("Male", players->player2);
    ui->gameplayUIPanel = Create("GamePlayPanel")->AddComponent<game::GamePlayPanel>();
    ui->HudNavigationCanvas = Create("HudNavigation")->AddComponent<engine::Canvas>();
    ui->GamePlayCanvas = Create("GamePlayCanvas");
    ui->LoadingScreenCustomization = Create("CustomizationLoading");
    ui->LoadingScreenCustomization->SetActive(false);
    ui->settingPanel = Create("GameSettings")->AddComponent<game::SettingsPanel>();
    auto* t = Create("CustomizationCorner");
    trigger = t->AddComponent<game::CustomizationTriggerHandler>();
  }

  bool Enter(engine::GameObject* player) {
    trigger->PerformAction(player);
    // Both conditions are needed: the scene may count as loaded before the handler has finished
    // its own work and cleared isLoading.
    return RunUntil([this] { return Screen() && !trigger->isLoading; }, 3);
  }
  bool HudShown() const {
    // False means that at least one of the two is hidden, not necessarily both.
    return ui->gameplayUIPanel->gameObject()->activeSelf() && ui->HudNavigationCanvas->gameObject()->activeSelf();
  }

  game::FiniteStateHandler* hub;
  game::PlayerStateManager* players;
  game::GameplayUIStateManager* ui;
  game::CustomizationTriggerHandler* trigger;
};

TEST_F(FromLevel, ThePlayersNameChoosesTheCharacterTheScreenOpensOn) {
  struct Case {
    const char* name;
    // 0 opens on the female and 1 on the male. "female" contains "male", so the female match has
    // to take precedence, and case must not matter: FEMALE_Hero gives 0.
    int override_;  // -1: the key is removed
  } cases[] = {{"FEMALE_Hero", 0}, {"Player_Male", 1}, {"Bird", -1}};
  for (const Case& c : cases) {
    // A stale value that no case expects, so a write and a removal can both be seen.
    Prefs::SetInt("CC_Gender_Override", 7);
    auto* player = Create(c.name);
    trigger->PerformAction(player);
    RunFor(0.15);  // the override is written 0.1 s in, before the load
    if (c.override_ < 0) EXPECT_FALSE(Prefs::HasKey("CC_Gender_Override")) << c.name;
    else EXPECT_EQ(Prefs::GetInt("CC_Gender_Override"), c.override_) << c.name;
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; }, 3));
    ASSERT_TRUE(PressBackAndWait());
    trigger->PerformActionOnExit(player);
  }
  EXPECT_TRUE(Logged("[CustomizationTriggerHandler] Triggered by: Bird on Bird"));
}

TEST_F(FromLevel, TheScreenHidesTheLevelAndTheReturnDressesBothPlayers) {
  // Index 1 of both rows is unlocked, so the presses below are saved and not just previewed.
  Prefs::SetString("CC_Female_Shirts_Unlocks", "1,1");
  Prefs::SetString("CC_Male_Pants_Unlocks", "1,1");
  ASSERT_TRUE(Enter(players->player1));
  EXPECT_FALSE(HudShown());
  EXPECT_FALSE(players->GamePlayCameras->activeSelf());
  EXPECT_FALSE(ui->GamePlayCanvas->activeSelf());
  EXPECT_FALSE(ui->LoadingScreenCustomization->activeSelf());
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), Screen());
  EXPECT_TRUE(Logged("[Firebase] ui_interaction logged:  Interaction: Customization_Screen_Open"));
  Step();
  EXPECT_TRUE(Find("CustomizationCanvas/FemalePanels")->activeSelf());

  Press("CustomizationCanvas/FemalePanels/Variants/ShirtsRow/Variant1");
  Press("CustomizationCanvas/CharacterPicker/MaleButton");
  Press("CustomizationCanvas/MalePanels/Tabs/AccessoriesTab");
  Press("CustomizationCanvas/MalePanels/Variants/PantsRow/Variant1");
  // The preview models hold the shared categories while the screen is open.
  EXPECT_EQ(players->player1Data.PlayerCustomization->shirtRenderer->sharedMesh(), "F_Shirts_Tee");

  ASSERT_TRUE(PressBackAndWait());
  // The male was picked last, yet player 1 must be dressed again as well: the return refreshes
  // both models, each from its own gender's key.
  EXPECT_EQ(players->player1Data.PlayerCustomization->shirtRenderer->sharedMesh(), "F_Shirts_Blouse");
  EXPECT_EQ(players->player2Data.PlayerCustomization->pantRenderer->sharedMesh(), "M_Pants_Shorts");
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(players->GamePlayCameras->activeSelf());
  EXPECT_TRUE(ui->GamePlayCanvas->activeSelf());
  EXPECT_TRUE(Logged("[Firebase] ui_interaction logged:  Interaction: Customization_Back_GamePlay"));
  EXPECT_TRUE(Logged("[CustomizationUIManager] Saved Gameplay settings."));
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(FromLevel, AFailedLoadGivesTheControlsBack) {
  // Makes the load of this scene's key fail; it has to be set before the action starts the load.
  engine::Device::profile().content.keys[kScene].loadError = "Unable to reach the content server";
  trigger->PerformAction(players->player1);
  // The level is covered at once, before the 0.1 s wait and the load, so a failure has something
  // to undo.
  EXPECT_TRUE(ui->LoadingScreenCustomization->activeSelf());
  EXPECT_FALSE(HudShown());
  RunFor(1);
  EXPECT_FALSE(Screen());
  EXPECT_TRUE(HudShown());
  EXPECT_FALSE(ui->LoadingScreenCustomization->activeSelf());
  EXPECT_FALSE(trigger->isLoading);
  EXPECT_TRUE(LoggedPart("[CustomizationTriggerHandler] ❌ Failed to load Addressable scene: CustomizationUI"));
}

TEST_F(FromLevel, LeavingAndEnteringAgainMidLoadLoadsTheSceneOnce) {
  trigger->PerformAction(players->player1);
  // At 0.15 s the 0.1 s wait is over and the load is under way.
  RunFor(0.15);
  trigger->PerformActionOnExit(players->player1);
  // Leaving clears the flag while the load goes on, so isLoading alone cannot keep the second
  // entry from starting another load.
  EXPECT_FALSE(trigger->isLoading);
  trigger->PerformAction(players->player1);
  ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; }, 3));
  trigger->PerformAction(players->player1);  // the screen is open
  RunFor(1);
  EXPECT_EQ(engine::Log::Count("[CustomizationTriggerHandler] Loading scene 'CustomizationUI'..."), 1);
  // Counted by walking the scenes, as a lookup by name would hide a second copy.
  int screens = 0;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
    screens += engine::SceneManager::GetSceneAt(i)->name() == kScene;
  EXPECT_EQ(screens, 1);
}

}  // namespace
}  // namespace customization_test
