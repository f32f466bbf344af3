// The main menu: its start, the changes between its panels with their sounds and funnel names,
// the energy counter, the music, the customization scene opened on top and the drag-pan camera.
#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/MainMenu/CameraSystem.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"
#include "tests/game/menus/MenuWorld.h"

namespace menus_test {
namespace {

// Runs the main menu's state manager through its start, its panel changes and the loading of the
// customization scene, and separately tests the camera that pans with a drag. Each switch method
// shows one panel and hides the others, and the tests read its effects from panels, cameras,
// sounds, funnel names and the log. Many effects are delayed, so checks are placed shortly before
// and after the expected time. The parameterized fixtures repeat one check for several counts or
// changes. The drag-pan fixture uses a bare world without a menu.
class MainMenu : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    BuildMenu();
    Step();  // the manager's first frame
  }
};

TEST_F(MainMenu, StartsOnTheTitlePanelWithTheGameplayRequestAndTheClockRunning) {
  // The fixture's manager has already had its first frame, so the clock and the scene request are
  // spoiled here on purpose. The values checked below must have been written after this point.
  engine::Time::SetTimeScale(0.f);
  game::AppEventManager::ScenetoLoad.clear();
  auto* second = Create("Menu2")->AddComponent<game::MainMenuStateManager>();
  second->mainMenuPanel = title;
  Step();
  EXPECT_EQ(game::MainMenuStateManager::instance.Get(), menu) << "the first manager keeps the instance";
  EXPECT_EQ(game::AppEventManager::ScenetoLoad, "Gameplay_Main");
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_TRUE(title->gameObject()->activeSelf());
  EXPECT_EQ(menu->currentStateName, "MainMenuPanel (MainMenuPanel)");
  EXPECT_TRUE(Funnel("Screen_MainMenu"));
  EXPECT_TRUE(titleCamera->activeSelf()) << "the title camera comes at once";
  EXPECT_FALSE(title->_tapToPlayButton->activeSelf());
  RunFor(1.05);
  EXPECT_TRUE(title->_tapToPlayButton->activeSelf()) << "tap to play a second later";
}

// The music starts between 0.9 and 1.1 s. The volume below 0.2 at its start and the 0.5 reached
// 1.1 s later show a fade instead of a jump.
TEST_F(MainMenu, MusicStartsAfterOneSecondFadingInToHalfVolume) {
  engine::AudioSource* music = audio->musicAudioSource.Get();
  RunFor(0.9);
  EXPECT_FALSE(music->isPlaying());
  RunFor(0.2);
  // Stops the test if nothing plays, since the clip is used directly on the next line.
  ASSERT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip()->name(), "Main Menu Music");
  EXPECT_TRUE(music->loop());
  EXPECT_LT(music->volume(), 0.2f) << "it starts from silence";
  RunFor(1.1);
  EXPECT_NEAR(music->volume(), 0.5f, 1e-4);
}

struct EnergyCase {
  int count;
  const char* text;
};

// Derives from MenuWorld and not from MainMenu, because the health count has to be set before the
// menu is built.
class EnergyCounter : public MenuWorld, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyCounter, ShowsTheHealthCountAgainstItsMaximumHalfASecondAfterStart) {
  Health()->SetCount(GetParam().count);
  BuildMenu();
  // A placeholder that the counter never produces, so a text still unchanged at 0.4 s can be told
  // from one already written.
  energyText->SetText("--");
  Step();
  RunFor(0.4);
  EXPECT_EQ(energyText->text(), "--");
  RunFor(0.15);
  EXPECT_EQ(energyText->text(), GetParam().text);
}

// The count is padded to two digits, so 7 becomes 07 and 0 becomes 00, while 100 keeps its three.
INSTANTIATE_TEST_SUITE_P(Counts, EnergyCounter,
                         ::testing::Values(EnergyCase{7, "07/100"}, EnergyCase{10, "10/100"}, EnergyCase{0, "00/100"},
                                           EnergyCase{100, "100/100"}),
                         [](const auto& info) { return "Health" + std::to_string(info.param.count); });

// The two guards are tested one after the other: first the text is missing, then the text is back
// but the record is gone. The placeholder must survive the second call.
TEST_F(MainMenu, TheEnergyCounterLogsItsMissingReferencesAndLeavesTheText) {
  menu->TotalEnergyText.Reset();
  menu->OnGetEnergyCurrency();
  EXPECT_TRUE(Logged("Total Energy Text is Null"));
  engine::GameObject::DestroyImmediate(record->gameObject());
  menu->TotalEnergyText = energyText;
  energyText->SetText("--");
  menu->OnGetEnergyCurrency();
  EXPECT_TRUE(Logged("JsonHandler instance or _gameData is null"));
  EXPECT_EQ(energyText->text(), "--");
}

// One row of the table: the action on the manager and what must be seen and heard after it.
struct ChangeCase {
  std::string label;
  std::function<void(game::MainMenuStateManager*)> change;
  std::string shown;  // the panel object shown afterwards
  const char* sound;
  const char* funnel;  // empty: none
  bool customizationButton;
};

class PanelChanges : public MainMenu, public ::testing::WithParamInterface<ChangeCase> {};

// Each case starts from the season panel, and the half second lets that first switch settle before
// the change under test.
TEST_P(PanelChanges, EachChangeShowsItsPanelWithItsSoundAndFunnelName) {
  const ChangeCase& c = GetParam();
  menu->SwitchToSeasonSelection(true);  // from the title, as a player gets anywhere
  RunFor(0.5);
  c.change(menu);
  EXPECT_TRUE(Sounding(c.sound));
  if (*c.funnel) {
    EXPECT_TRUE(Funnel(c.funnel));
  }
  EXPECT_EQ(customizationButton->gameObject()->activeSelf(), c.customizationButton);
  // Compares each panel with the expected name, so the test fails both when the right panel is
  // hidden and when a second one stays open.
  for (game::UIBaseState* p : std::initializer_list<game::UIBaseState*>{title, season, level})
    EXPECT_EQ(p->gameObject()->activeSelf(), p->gameObject()->name() == c.shown) << p->gameObject()->name();
  EXPECT_EQ(menu->_currentState->gameObject()->name(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PanelChanges,
    ::testing::Values(
        ChangeCase{"TapToPlay", [](auto* m) { m->SwitchToSeasonSelection(true); }, "SeasonSelectionPanel", "UI_Click_3",
                   "Button_TapToPLay", true},
        ChangeCase{"SeasonBack", [](auto* m) { m->SwitchToMainMenu(); }, "MainMenuPanel", "UI_Click_3",
                   "Button_ChapterSelectionBack", true},
        ChangeCase{"ToLevels", [](auto* m) { m->SwitchToLevelSelection(); }, "LevelSelectionPanel", "UI_Click_3", "",
                   false},
        ChangeCase{"LevelBack",
                   [](auto* m) {
                     // The case has to enter the level panel itself, since the common start leaves
                     // the menu on the season panel.
                     m->SwitchToLevelSelection();
                     m->SwitchToSeasonSelection(false);
                   },
                   "SeasonSelectionPanel", "UI_Click_3", "Button_LevelSelectionBack", true}),
    [](const auto& info) { return info.param.label; });

// Both ways lead to the season panel, and the argument alone decides the funnel name: true reports
// the tap, false the way back. This test never passes true, so the tap's name must be absent.
TEST_F(MainMenu, LevelBackAndTapToPlayAreToldApart) {
  menu->SwitchToSeasonSelection(false);
  EXPECT_TRUE(Funnel("Button_LevelSelectionBack"));
  EXPECT_FALSE(Funnel("Button_TapToPLay"));
}

TEST_F(MainMenu, TheSettingsButtonOpensTheOverlayWithoutChangingThePanel) {
  menu->OnClickSettingButton();
  EXPECT_TRUE(settingsObject->activeSelf());
  EXPECT_TRUE(Sounding("UI_Click_2"));
  EXPECT_TRUE(Funnel("Button_Settings"));
  // Settings lie over the menu as a separate object, so the current state must still be the title
  // panel when they open.
  EXPECT_EQ(menu->_currentState.Get(), title);
}

TEST_F(MainMenu, TheCameraOfEachPanelFollowsItsSwitchOnAndOff) {
  menu->SwitchToSeasonSelection(true);
  EXPECT_TRUE(seasonCamera->activeSelf()) << "the season camera at once";
  EXPECT_FALSE(season->_seasonSelectionButtonParent->activeSelf());
  RunFor(1.05);
  EXPECT_TRUE(season->_seasonSelectionButtonParent->activeSelf()) << "its buttons a second later";
  EXPECT_TRUE(Logged("[SeasonSelectionPanel] Toggling Season Parent Active = True after 1 seconds"));
  menu->SwitchToLevelSelection();
  EXPECT_FALSE(seasonCamera->activeSelf());
  EXPECT_TRUE(titleCamera->activeSelf()) << "the level panel uses the menu camera";
  // The season panel's own object is already off during this wait, so the delayed hiding of its
  // buttons must not depend on that object being active.
  RunFor(0.05);
  EXPECT_FALSE(season->_seasonSelectionButtonParent->activeSelf()) << "the buttons go 0.01 s after the panel";
  EXPECT_TRUE(Logged("[SeasonSelectionPanel] Toggling Season Parent Active = False after 0.01 seconds"));
}

TEST_F(MainMenu, SendsANamedAnalyticsEventOnlyOnceTheServiceIsReady) {
  menu->SendFirebaseEvent("menu_opened");
  EXPECT_EQ(engine::Analytics::Count("menu_opened"), 0) << "no remote configuration yet";
  auto* config = Create("Config")->AddComponent<game::RemoteConfig>();
  // The instance and its ready flag are both set by hand, which lets the test choose the moment
  // when the service becomes available.
  game::RemoteConfig::Instance = config;
  config->FirebaseInitialized = true;
  menu->SendFirebaseEvent("menu_opened");
  // Exactly one event shows that the early call was dropped. Had it been queued until the service
  // was ready, the count would be 2.
  ASSERT_EQ(engine::Analytics::Count("menu_opened"), 1);
  EXPECT_TRUE(engine::Analytics::Last("menu_opened")->parameters.empty());
}

// The customization scene on top of the menu.

TEST_F(MainMenu, CustomizationLoadsAdditivelyHidesTheMenuAndBecomesTheActiveScene) {
  // Loading takes several frames, so the loading cover and the locked button are checked at once,
  // and the rest after the log reports the new active scene.
  menu->SwitchToCustomization();
  EXPECT_TRUE(customizationLoading->activeSelf());
  EXPECT_FALSE(customizationButton->interactable()) << "no second press while it loads";
  EXPECT_TRUE(Sounding("UI_Click_3"));
  ASSERT_TRUE(RunUntil([this] { return Logged("🎯 Active scene set to: CustomizationUI"); }, 3));
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->name(), "CustomizationUI");
  // The menu's scene stays loaded under the new one, so its environment, canvas, loading cover and
  // camera rig have to be switched off to leave the view to the customization screen.
  for (engine::GameObject* g : {environment, Canvas(), customizationLoading, rig}) EXPECT_FALSE(g->activeSelf()) << g->name();
  EXPECT_FALSE(customizationButton->interactable()) << "the customization screen gives it back";
  EXPECT_TRUE(Funnel("Button_Customization_Screen"));
}

TEST_F(MainMenu, AFailedCustomizationLoadGivesTheMenuBackItsButton) {
  engine::Device::profile().content.keys["CustomizationUI"].loadError = "Unable to reach the content server";
  // The error is planted in the simulated device's content before the press, so the load starts
  // normally and fails on the way.
  menu->SwitchToCustomization();
  ASSERT_TRUE(RunUntil([this] { return Logged("❌ Failed to load Addressable scene: CustomizationUI"); }, 3));
  EXPECT_FALSE(customizationLoading->activeSelf());
  EXPECT_TRUE(customizationButton->interactable());
  EXPECT_TRUE(environment->activeSelf());
  EXPECT_FALSE(Funnel("Button_Customization_Screen"));
}

TEST_F(MainMenu, AnAlreadyLoadedCustomizationSceneIsSkippedAndTheButtonWorksAgain) {
  // Loads the scene beforehand, so the press meets the early way out. That way too must leave the
  // cover off and the button usable, or the player could not press again.
  engine::SceneManager::LoadSceneNow("CustomizationUI", engine::LoadSceneMode::Additive);
  menu->SwitchToCustomization();
  Step();
  EXPECT_TRUE(Logged("CustomizationUI is already loaded, skipping..."));
  EXPECT_FALSE(customizationLoading->activeSelf());
  EXPECT_TRUE(customizationButton->interactable());
  EXPECT_TRUE(environment->activeSelf());
}

// The drag-pan camera of the rig.

class DragPan : public testing_support::SimWorld {
 protected:
  // The camera is placed and wired before the first frame, because the pan takes its starting
  // target from the camera's position.
  void SetUp() override {
    auto* cam = Create("Cam");
    cam->transform()->SetPosition({0.f, 2.f, 3.f});
    camera = cam->AddComponent<engine::VirtualCamera>();
    pan = Create("Rig")->AddComponent<game::CameraSystem>();
    pan->virtualCamera = camera;
    pan->_useDragPan = true;
    Step();
  }
  // The press gets a frame of its own before the pointer moves, so the button is already held when
  // the first movement is read. The release gets one as well.
  void Drag(float pixelsPerFrame, int frames) {
    engine::Input::PressMouseButton(0);
    Step();
    for (int i = 0; i < frames; ++i) {
      engine::Input::SetMousePosition(engine::Input::mousePosition() + engine::Vector2{pixelsPerFrame, 0.f});
      Step();
    }
    engine::Input::ReleaseMouseButton(0);
    Step();
  }
  engine::VirtualCamera* camera = nullptr;
  game::CameraSystem* pan = nullptr;
};

TEST_F(DragPan, TheTargetStartsAtTheCameraAndADragMovesItsZByTheHorizontalPointerMovement) {
  EXPECT_FLOAT_EQ(pan->_targetPosition.z, 3.f);
  Drag(-40.f, 10);
  // 400 px left over 10 frames of 1/60 s: 400 * 0.15 * 1.5 / 60.
  EXPECT_NEAR(pan->_targetPosition.z, 3.f - 1.5f, 1e-3);
  EXPECT_FLOAT_EQ(pan->_targetPosition.x, 0.f);
  EXPECT_FLOAT_EQ(pan->_targetPosition.y, 2.f);
  EXPECT_LT(camera->transform()->position().z, 3.f) << "the camera eases after it";
  EXPECT_GT(camera->transform()->position().z, 1.5f);
}

TEST_F(DragPan, ADragPastTheLimitStopsTheTargetAtMaxZ) {
  // The 24000 pixels would move the target by 90, using the same factors as in the test above, so
  // the result of exactly 10 comes from the limit.
  Drag(400.f, 60);
  EXPECT_FLOAT_EQ(pan->_targetPosition.z, 10.f);
  const float z = camera->transform()->position().z;
  // The camera follows its target gradually, so it gets a long time to come close. It must move on
  // from where it was, yet not overshoot the limit.
  RunFor(30);
  EXPECT_GT(camera->transform()->position().z, z);
  EXPECT_LE(camera->transform()->position().z, 10.f + 1e-4f);
}

// With the option off, the drag must leave the target at its starting z of 3. Switching the object
// off and on then puts the target at the upper limit of 10 without any pointer movement.
TEST_F(DragPan, WithoutDragPanThePointerDoesNotMoveTheTargetAndASwitchOnSetsItToMaxZ) {
  pan->_useDragPan = false;
  Drag(400.f, 10);
  EXPECT_FLOAT_EQ(pan->_targetPosition.z, 3.f);
  pan->gameObject()->SetActive(false);
  pan->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(pan->_targetPosition.z, 10.f);
}

}  // namespace
}  // namespace menus_test
