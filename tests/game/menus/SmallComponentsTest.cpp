// The language picker and the small screen components: texts refreshed from their word ids, the
// object switched on with the cursor freed, the two alpha togglers, the frame-rate readout, and
// the loading panel with its scene request.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/UI/FPSDisplay.h"
#include "game/Gameplay/UI/ImageAlphaToggler.h"
#include "game/Gameplay/UI/LanguageSelectionPanel.h"
#include "game/Gameplay/UI/OnEnableSceneObject.h"
#include "game/Gameplay/UI/SceneTextLocalization.h"
#include "game/Gameplay/UI/TaplixAlphaToggler.h"
#include "tests/game/menus/MenuWorld.h"

namespace menus_test {
namespace {

using engine::Localization;
using game::AppEventManager;
using game::SeasonSelectionPanel;

// Builds the language panel and all it refers to beneath a switched-off screen, so a test can
// still set the language, the launch record or the season before Show lets the panel's switch-on
// code run.
class Picker : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    auto* root = Off("VideoScreen");
    panelObject = Create("LanguagePanel", root->transform());
    // One button per language in the order of languages(), so a button's position is also the
    // language index the picker expects: Dutch is 0, English 1 and French 2 in the tests below.
    for (size_t i = 0; i < Localization::languages().size(); ++i)
      buttons.push_back(Create(Localization::languages()[i], panelObject->transform()));
    // The mark starts under button 0. Finding it under button 1 or 2 later therefore proves that
    // the picker moved it there.
    mark = Create("Mark", buttons[0]->transform());
    title = Create("Title", panelObject->transform())->AddComponent<engine::Text>();
    auto* words = title->gameObject()->AddComponent<engine::LocalizedText>();
    // Word 501 reads "Help: moving" in English and "Hulp: bewegen" in Dutch, so the title's text
    // shows which language was last written into it.
    words->SetWordId(501);
    texts = panelObject->AddComponent<game::SceneTextLocalization>();
    texts->texts.emplace_back(words);
    loadingScreen = Off("LoadingScreen", root);
    picker = panelObject->AddComponent<game::LanguageSelectionPanel>();
    picker->sceneTextLocalization = texts;
    picker->_loadingScreen = loadingScreen;
    picker->_selectedSprite = mark;
    picker->_languageSelectionPanel = panelObject;
    for (auto* b : buttons) picker->_languageBtn.emplace_back(b);
  }
  // Switches on the parent screen, not the panel. The panel's own switch is left alone, which lets
  // a later test see the confirm turn it off.
  void Show() { panelObject->transform()->parent()->gameObject()->SetActive(true); }
  engine::GameObject* panelObject = nullptr;
  std::vector<engine::GameObject*> buttons;
  engine::GameObject* mark = nullptr;
  engine::Text* title = nullptr;
  game::SceneTextLocalization* texts = nullptr;
  engine::GameObject* loadingScreen = nullptr;
  game::LanguageSelectionPanel* picker = nullptr;
};

TEST_F(Picker, SwitchedOnItMarksTheCurrentLanguage) {
  // The language has to be set before Show, because the mark is placed while the panel is being
  // switched on.
  Localization::SetLanguage("French");
  Show();
  EXPECT_EQ(mark->transform()->parent(), buttons[2]->transform());
  EXPECT_TRUE(Logged("[LanguageSelectionPanel] Current Language: French, Index: 2"));
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
}

TEST_F(Picker, ALanguageButtonMovesTheMarkSwitchesTheLanguageAndRewritesTheTexts) {
  Show();
  // Show has put the mark under English, so choosing index 0 must bring it back to Dutch. The text
  // changes in the same call, with no frame run in between.
  picker->SelectLanguage(0);
  EXPECT_EQ(mark->transform()->parent(), buttons[0]->transform());
  EXPECT_EQ(Localization::currentLanguage(), "Dutch");
  EXPECT_EQ(title->text(), "Hulp: bewegen");
  EXPECT_TRUE(Sounding("UI_Click_1"));
}

TEST_F(Picker, ABadIndexWarnsAndChangesNeitherLanguageNorMark) {
  Show();
  // A valid choice first fixes a known state, English with the mark under button 1, against which
  // the refused indices are compared.
  picker->SelectLanguage(1);
  // One index lies below the list and one beyond its end, so both bounds are covered. Each warning
  // must name the index it refused.
  for (int bad : {-1, 14}) {
    picker->SelectLanguage(bad);
    EXPECT_TRUE(Logged("[LanguageSelectionPanel] Invalid language index: " + std::to_string(bad)));
  }
  EXPECT_EQ(Localization::currentLanguage(), "English");
  EXPECT_EQ(mark->transform()->parent(), buttons[1]->transform());
}

TEST_F(Picker, ConfirmingOnAFirstLaunchAsksForTheFirstSeasonsGameplay) {
  record->_gameData.IsFirstLaunch = true;
  // A season other than the first is set beforehand, so the 0 expected below can only come from
  // the confirm resetting it.
  SeasonSelectionPanel::CurrentSeasonIndex = 2;
  Show();
  picker->OnCloseLanguageSelectioPanelOnSplash();
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_TRUE(loadingScreen->activeSelf());
  EXPECT_EQ(AppEventManager::ScenetoLoad, "Gameplay_Main");
  EXPECT_EQ(SeasonSelectionPanel::CurrentSeasonIndex, 0);
  EXPECT_TRUE(Logged("[LanguageSelectionPanel] First Launch: Directly loading Gameplay via LoadingScreen"));
  EXPECT_TRUE(Logged("SSSSSSSSSSSSSSS=Gameplay_Main"));
  // No language was picked in this test, so confirming alone must write the current one to the
  // preferences.
  EXPECT_EQ(engine::Prefs::GetString(Localization::kPrefsKey), "English") << "the choice is stored";
  EXPECT_TRUE(Sounding("UI_Click_1"));
}

TEST_F(Picker, ConfirmingOnALaterLaunchLeavesTheRequestAsTheRoadChoseIt) {
  record->_gameData.IsFirstLaunch = false;
  // Both values differ from what a first launch would write, "Gameplay_Main" and 0, so an unwanted
  // overwrite would show.
  AppEventManager::ScenetoLoad = "MainMenu";
  SeasonSelectionPanel::CurrentSeasonIndex = 1;
  Show();
  picker->OnCloseLanguageSelectioPanelOnSplash();
  EXPECT_EQ(AppEventManager::ScenetoLoad, "MainMenu");
  EXPECT_EQ(SeasonSelectionPanel::CurrentSeasonIndex, 1);
}

TEST_F(Picker, WithoutTheSoundManagerTheConfirmWarnsInsteadOfTheClick) {
  // Destroyed immediately, so the manager is already gone when the confirm looks for it. The
  // missing click must not stop the rest: the loading screen still has to come on.
  engine::Object::DestroyImmediate(audio->gameObject());
  Show();
  picker->OnCloseLanguageSelectioPanelOnSplash();
  EXPECT_TRUE(Logged("AudioManager instance is null. Cannot play click sound."));
  EXPECT_TRUE(loadingScreen->activeSelf());
}

TEST_F(Picker, RefreshingTextsWarnsAboutEmptyEntriesAndEntriesWithoutAText) {
  auto* go = Create("Texts");
  auto* refresh = go->AddComponent<game::SceneTextLocalization>();
  // The list is still empty here, which has a warning of its own, separate from the one for an
  // empty entry inside a list.
  refresh->RefreshTexts();
  EXPECT_TRUE(Logged("[SceneTextLocalization] No text components assigned."));
  auto* bare = Create("Bare")->AddComponent<engine::LocalizedText>();
  // The good entry stands last on purpose: a refresh that stopped at the empty reference or at the
  // object without a text would never reach it.
  refresh->texts = {engine::Ref<engine::LocalizedText>(), bare, title->gameObject()->GetComponent<engine::LocalizedText>()};
  // A stale text is written first, so that reading "Help: moving" afterwards proves the refresh
  // wrote it again.
  title->SetText("old");
  refresh->RefreshTexts();
  EXPECT_TRUE(Logged("[SceneTextLocalization] Null entry found in texts array."));
  EXPECT_TRUE(LoggedPart("Bare has no text component"));
  EXPECT_EQ(title->text(), "Help: moving") << "the good entries are still written";
}

TEST_F(Picker, SwitchingAnObjectOnSwitchesItsSceneObjectOnAndFreesTheCursor) {
  // The cursor starts locked and hidden, the opposite of the expected result, so both changes must
  // come from the switch-on.
  engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
  engine::Cursor::SetVisible(false);
  auto* other = Off("Other");
  // The opener is created switched off so that its scene object is assigned before its switch-on
  // code runs.
  auto* go = Off("Opener");
  go->AddComponent<game::OnEnableSceneObject>()->_sceneObject = other;
  go->SetActive(true);
  EXPECT_TRUE(other->activeSelf());
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
}

// The alpha togglers.

struct AlphaCase {
  // The alpha every graphic begins with, followed by the alphas expected after the first and
  // second press.
  float start;
  float afterOne, afterTwo;
};

class AlphaToggles : public testing_support::SimWorld, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(AlphaToggles, EachPressWritesZeroOrOneNeverThePreviousAlpha) {
  auto* image = Create("Image")->AddComponent<engine::Image>();
  auto* text = Create("Text")->AddComponent<engine::Text>();
  auto* rich = Create("Rich")->AddComponent<engine::RichText>();
  // The three colour channels differ from each other and from the alpha, so a toggler that
  // overwrote the whole colour would fail the check on green.
  for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{image, text, rich}) g->SetColor({0.2f, 0.4f, 0.6f, GetParam().start});
  auto* toggler = Create("Toggler")->AddComponent<game::ImageAlphaToggler>();
  toggler->images = {image};
  toggler->legacyTexts = {text};
  // An empty reference sits behind the good one, and the toggler has to get past it on both
  // presses.
  toggler->tmpTexts = {rich, engine::Ref<engine::RichText>()};
  toggler->ToggleAlpha();
  for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{image, text, rich}) {
    EXPECT_EQ(g->color().a, GetParam().afterOne);
    EXPECT_FLOAT_EQ(g->color().g, 0.4f) << "the colour stays";
  }
  // The flag, not the alpha found on the graphics, decides the next press: now that it is true,
  // the second press writes 1.
  EXPECT_TRUE(toggler->isTransparent);
  toggler->ToggleAlpha();
  for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{image, text, rich}) EXPECT_EQ(g->color().a, GetParam().afterTwo);
}

// With a start of 0.5 the second press gives 1, not 0.5 again. With a start of 0 the first press
// still writes 0 and changes nothing visible, because the toggler doesn't look at the starting
// alpha.
INSTANTIATE_TEST_SUITE_P(StartingAlphas, AlphaToggles,
                         ::testing::Values(AlphaCase{1.f, 0.f, 1.f}, AlphaCase{0.5f, 0.f, 1.f}, AlphaCase{0.f, 0.f, 1.f}));

// The images are found through the touch controls above them: a joystick that is on, and a button
// that is off with its icon off too. The logo shares the canvas but has no touch control above it,
// so it must keep its alpha.
TEST_F(Picker, TheTouchControlToggleFadesEveryImageUnderEveryTouchControlAlsoSwitchedOffOnes) {
  auto* stick = Create("Stick", Canvas()->transform());
  stick->AddComponent<engine::Joystick>();
  auto* knob = Create("Knob", stick->transform())->AddComponent<engine::Image>();
  auto* jump = Off("Jump");
  jump->AddComponent<engine::TouchButton>();
  auto* icon = Off("Icon", jump)->AddComponent<engine::Image>();
  auto* elsewhere = Create("Logo", Canvas()->transform())->AddComponent<engine::Image>();
  auto* toggler = Create("Toggler")->AddComponent<game::TaplixAlphaToggler>();
  toggler->ToggleTaplixAlpha();
  EXPECT_EQ(knob->color().a, 0.f);
  EXPECT_EQ(icon->color().a, 0.f);
  EXPECT_EQ(elsewhere->color().a, 1.f);
  // The visible flag turns with the alpha, and the second call relies on it to write 1 again.
  EXPECT_FALSE(toggler->isVisible);
  toggler->ToggleTaplixAlpha();
  EXPECT_EQ(knob->color().a, 1.f);
  EXPECT_EQ(icon->color().a, 1.f);
}

// The frame-rate readout.

TEST_F(Picker, TheFrameRateReadoutCountsHalfSecondsOfGameTimeAndStandsStillWhilePaused) {
  auto* text = Create("Fps")->AddComponent<engine::Text>();
  auto* readout = Create("Readout")->AddComponent<game::FPSDisplay>();
  readout->fpsText = text;
  // Just over half a second, so one refresh has taken place and a small remainder has started to
  // build up again.
  RunFor(0.55);
  EXPECT_EQ(text->text(), "FPS: 60.00");
  // With a time scale of 0 the game time stops, so two seconds of running must add nothing to the
  // elapsed time and leave the marker text alone.
  engine::Time::SetTimeScale(0.f);
  text->SetText("still");
  const float elapsed = readout->elapsedTime;
  RunFor(2);
  EXPECT_EQ(text->text(), "still");
  EXPECT_EQ(readout->elapsedTime, elapsed);
  engine::Time::SetTimeScale(1.f);
  // Longer than a whole half second, so a refresh is due whatever remainder was kept from before
  // the pause.
  RunFor(0.6);
  EXPECT_NE(text->text(), "still");
}

// The loading panel.

class Loading : public MenuWorld {
 protected:
  // Supplies the bar image and the percent text, the two things the loading panel writes its
  // progress to.
  void SetUp() override {
    MenuWorld::SetUp();
    splash = Panel<game::Splash>("Splash");
    splash->loadingSlider = Create("Bar", splash->transform())->AddComponent<engine::Image>();
    splash->loadingTimeText = Create("Percent", splash->transform())->AddComponent<engine::Text>();
  }
  // Tolerates having no active scene, which counts as not being in the named one, so it can be
  // polled while scenes change.
  bool ActiveIs(const std::string& name) const {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == name;
  }
  game::Splash* splash = nullptr;
};

struct SeasonCase {
  int season;
  const char* scene;
};

class LoadingBySeason : public Loading, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(LoadingBySeason, GameplayMainBecomesTheSeasonsSceneLoadedASecondAfterTheSwitchOn) {
  AppEventManager::ScenetoLoad = "Gameplay_Main";
  SeasonSelectionPanel::CurrentSeasonIndex = GetParam().season;
  // Nothing is logged at 0.9 s, while at 1.1 s the scene has been chosen. The two checks bracket
  // the one-second wait before the request is read.
  splash->Show(false);
  RunFor(0.9);
  EXPECT_FALSE(LoggedPart("[Splash] Final Scene to Load"));
  RunFor(0.2);
  EXPECT_TRUE(Logged(std::string("[Splash] Final Scene to Load: ") + GetParam().scene));
  EXPECT_EQ(AppEventManager::ScenetoLoad, "") << "a request lasts one run";
  EXPECT_TRUE(RunUntil([&] { return ActiveIs(GetParam().scene); }, 1)) << "at once, without the 3 s bar";
}

// Season 0 leads to the first scene and 1 to the second. Index 7 belongs to no season and falls
// back to the first scene.
INSTANTIATE_TEST_SUITE_P(Seasons, LoadingBySeason,
                         ::testing::Values(SeasonCase{0, "Gameplay_Main_Season1_new"},
                                           SeasonCase{1, "Gameplay_Main_Season2_new"},
                                           SeasonCase{7, "Gameplay_Main_Season1_new"}));

TEST_F(Loading, AnUnknownSeasonIndexWarnsAndTakesTheFirstSeason) {
  AppEventManager::ScenetoLoad = "Gameplay_Main";
  SeasonSelectionPanel::CurrentSeasonIndex = 7;
  // Asked directly, without showing the panel, so the fallback and its warning are tested apart
  // from the wait and the load.
  EXPECT_EQ(splash->DetermineNextScene(), "Gameplay_Main_Season1_new");
  EXPECT_TRUE(Logged("Unknown season index: 7"));
}

TEST_F(Loading, AnyOtherSceneLoadsBehindAThreeSecondBar) {
  AppEventManager::ScenetoLoad = "VideoPlayerScreen";
  splash->Show(false);
  RunFor(3.5);  // 1 s before the request is read, then the bar
  EXPECT_FALSE(ActiveIs("VideoPlayerScreen"));
  // About 2.5 s of the three-second bar have passed, so it must be partly filled. The wide bounds
  // avoid depending on the exact fill at that moment.
  EXPECT_GT(splash->loadingSlider->fillAmount(), 0.4f);
  EXPECT_LT(splash->loadingSlider->fillAmount(), 1.f);
  ASSERT_TRUE(RunUntil([&] { return ActiveIs("VideoPlayerScreen"); }, 2)) << "through the scene loader";
  EXPECT_TRUE(Logged("[Splash] Final Scene to Load: VideoPlayerScreen"));
}

TEST_F(Loading, TheBarShowsItsValueAsAWholePercentRoundedHalfToEven) {
  // 0.125 gives 12.5 and rounds down to the even 12, while 0.375 gives 37.5 and rounds up to the
  // even 38. Both fractions are exact in binary, so these are true ties; rounding halves up would
  // show 13%.
  splash->UpdateLoadingUI(0.125f);
  EXPECT_EQ(splash->loadingTimeText->text(), "12%");
  splash->UpdateLoadingUI(0.375f);
  EXPECT_EQ(splash->loadingTimeText->text(), "38%");
  EXPECT_FLOAT_EQ(splash->loadingSlider->fillAmount(), 0.375f);
}

TEST_F(Loading, WithoutTheSavedRecordNothingLoads) {
  engine::Object::DestroyImmediate(record->gameObject());
  AppEventManager::ScenetoLoad = "VideoPlayerScreen";
  splash->Show(false);
  // Five seconds is longer than the one-second wait and the three-second bar together, so a load
  // that had been started would have shown by now.
  RunFor(5);
  EXPECT_TRUE(Logged("[Splash] JsonHandler or GameData is null."));
  EXPECT_FALSE(ActiveIs("VideoPlayerScreen"));
}

}  // namespace
}  // namespace menus_test
